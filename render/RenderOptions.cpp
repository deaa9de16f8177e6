#include "RenderOptions.h"

#include <QCoreApplication>

#include <cmath>

namespace {

template <typename Value>
struct Choice {
    const char* name;
    Value value;
};

template <typename Value, std::size_t n>
bool choose(const Choice<Value> (&choices)[n], const QString& text, Value& value)
{
    for (const auto& c : choices) {
        if (text == QLatin1String(c.name)) {
            value = c.value;
            return true;
        }
    }
    return false;
}

constexpr Choice<RenderOptions::Mode> modes[] = {{"polar-centred", RenderOptions::Mode::PolarCentred},
                                                 {"polar-offset", RenderOptions::Mode::PolarOffset},
                                                 {"cartesian", RenderOptions::Mode::Cartesian}};
constexpr Choice<RenderOptions::Plane> planes[] = {
    {"h", RenderOptions::Plane::H}, {"v", RenderOptions::Plane::V}, {"hv", RenderOptions::Plane::HV}};
constexpr Choice<RenderOptions::Unit> units[] = {{"dbi", RenderOptions::Unit::dBi}, {"dbd", RenderOptions::Unit::dBd}};
constexpr Choice<int> formats[] = {{"png", 0}, {"pdf", 1}, {"svg", 2}, {"csv", 3}};
constexpr Choice<int> figuresFormats[] = {{"text", 0}, {"csv", 1}, {"json", 2}};

}  // namespace

std::optional<RenderOptions> parseRenderOptions(const QStringList& arguments, QString& error)
{
    RenderOptions o;
    std::optional<QString> format;  // its meaning waits for --figures
    bool optionsEnd = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (optionsEnd || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            o.files << a;
            continue;
        }
        if (a == QLatin1String("--")) {
            optionsEnd = true;
            continue;
        }
        if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            o.help = true;
            continue;
        }
        if (a == QLatin1String("--every-frequency")) {
            o.everyFrequency = true;
            continue;
        }
        if (a == QLatin1String("--list")) {
            o.list = true;
            continue;
        }
        if (a == QLatin1String("--figures")) {
            o.figures = true;
            continue;
        }
        // "--name value", "--name=value" and "-o value"
        QString name = a, value;
        bool inlineValue = false;
        if (const qsizetype eq = a.indexOf(QLatin1Char('=')); a.startsWith(QLatin1String("--")) && eq > 0) {
            name = a.left(eq);
            value = a.mid(eq + 1);
            inlineValue = true;
        }
        static const QStringList withValue = {"--mode",   "--plane",  "--unit",   "--compare",  "--label",
                                              "-o",       "--output", "--format", "--frequency"};
        if (!withValue.contains(name)) {
            error = QCoreApplication::translate("lobara-render", "Unbekannte Option %1.").arg(a);
            return std::nullopt;
        }
        if (!inlineValue) {
            if (i + 1 >= arguments.size()) {
                error = QCoreApplication::translate("lobara-render", "Option %1 braucht einen Wert.").arg(name);
                return std::nullopt;
            }
            value = arguments[++i];
        }
        bool ok = true;
        if (name == QLatin1String("--mode"))
            ok = choose(modes, value, o.mode);
        else if (name == QLatin1String("--plane"))
            ok = choose(planes, value, o.plane);
        else if (name == QLatin1String("--unit"))
            ok = choose(units, value, o.unit);
        else if (name == QLatin1String("--format"))
            format = value;
        else if (name == QLatin1String("--compare"))
            o.compare = value;
        else if (name == QLatin1String("--label"))
            o.label = value;
        else if (name == QLatin1String("-o") || name == QLatin1String("--output"))
            o.output = value;
        else if (name == QLatin1String("--frequency")) {
            const double mhz = value.toDouble(&ok);  // QString reads "." whatever the locale
            ok = ok && std::isfinite(mhz) && mhz > 0;
            o.frequency = mhz;
        }
        if (!ok) {
            error = QCoreApplication::translate("lobara-render", "Ungültiger Wert %1 für %2.").arg(value, name);
            return std::nullopt;
        }
    }
    if (o.frequency && o.everyFrequency) {
        error = QCoreApplication::translate("lobara-render",
                                            "--frequency und --every-frequency schließen einander aus.");
        return std::nullopt;
    }
    if (format) {
        int unused = 0;
        if (o.figures ? !choose(figuresFormats, *format, unused) : !choose(formats, *format, unused)) {
            error = QCoreApplication::translate("lobara-render", "Ungültiger Wert %1 für --format.").arg(*format);
            return std::nullopt;
        }
        (o.figures ? o.figuresFormat : o.format) = *format;
    }
    if (!o.help && o.files.isEmpty()) {
        error = QCoreApplication::translate("lobara-render", "Keine Musterdatei angegeben.");
        return std::nullopt;
    }
    return o;
}

QString renderHelp()
{
    return QCoreApplication::translate("lobara-render",
        "Aufruf: lobara-render [Optionen] DATEI...\n"
        "\n"
        "Zeichnet Strahlungsdiagramme aus NEC81- und NEC-2-Dateien (*.out, *.plt) genau so,\n"
        "wie Lobara sie im Fenster zeigt, und speichert sie als Bild. Es braucht keine Anzeige.\n"
        "\n"
        "Optionen:\n"
        "  --mode polar-centred|polar-offset|cartesian\n"
        "                   Darstellung: polar zentriert (Vorgabe), polar versetzt, kartesisch\n"
        "  --plane h|v|hv   Ebene: horizontal (Vorgabe), vertikal, H + V\n"
        "  --unit dbi|dbd   Einheit des Gewinns (Vorgabe dbd)\n"
        "  --compare DATEI  legt das Muster dieser Datei zum Vergleich über jedes Diagramm\n"
        "  --label TEXT     zeigt TEXT als Beschriftung unter dem Diagramm\n"
        "  -o, --output ZIEL\n"
        "                   bei einer Datei: das Bild, Format nach der Endung .png, .pdf, .svg oder\n"
        "                   .csv (das Diagramm als Tabelle, siehe unten);\n"
        "                   bei mehreren Dateien (oder wenn ZIEL ein Ordner ist): der Ordner, in\n"
        "                   den die Bilder kommen; er wird angelegt, wenn es ihn nicht gibt\n"
        "  --format png|pdf|svg|csv\n"
        "                   Format der Bilder, die nach ihrer Datei benannt werden (Vorgabe png)\n"
        "  --frequency MHZ  zeichnet von jeder Datei die Frequenz, die MHZ am nächsten liegt\n"
        "                   (Vorgabe: ihre erste)\n"
        "  --every-frequency\n"
        "                   ein Bild für jede Frequenz jeder Datei; der Name des Bildes trägt die\n"
        "                   Frequenz: yagi.out_14.150MHz.png (eine Datei ohne Frequenzangabe: _1, _2)\n"
        "  --list           zeichnet nichts und gibt für jede Datei die Tabellen aus, die Lobara\n"
        "                   in ihr findet: eine Zeile je Tabelle mit Datei, Frequenz, Schnitt\n"
        "                   (Azimut, Vertikal (Boden), Vertikal (frei), 3D), festem Winkel,\n"
        "                   Punkten und größtem Gewinn in dBi, durch Tabulatoren getrennt\n"
        "  --figures        druckt die Kennzahlen jeder Datei und Frequenz statt der Zeilen mit\n"
        "                   den Beschriftungen; zeichnet nur, wenn -o dabei ist\n"
        "  --figures --format text|csv|json\n"
        "                   Format der Kennzahlen (Vorgabe text); die Bilder, die nach ihrer\n"
        "                   Datei benannt werden, sind dann PNG\n"
        "  -h, --help       zeigt diese Hilfe\n"
        "\n"
        "Ohne -o kommen die Bilder in den aktuellen Ordner. Ein Bild, das nach seiner Datei benannt\n"
        "wird, heißt wie sie mit angehängter Endung: yagi.out wird zu yagi.out.png.\n"
        "\n"
        "Ausgabe: Für jede gezeichnete Datei eine Zeile auf der Standardausgabe mit dem Pfad der\n"
        "Datei und den Beschriftungen, wie das Fenster sie zeigt, durch Tabulatoren getrennt:\n"
        "Datei, Gewinn, -3-dB-Breite H, -3-dB-Breite V, mit --compare Vergleichsdatei und\n"
        "Vergleichsgewinn, und zuletzt die Frequenz des Bildes (leer bei einer NEC81-Datei).\n"
        "Die Leerzeichen der Beschriftungen bleiben erhalten.\n"
        "Fehler (Datei fehlt, kein verwendbares Diagramm, Bild nicht schreibbar) stehen mit dem\n"
        "Text der Meldungen des Fensters auf der Standardfehlerausgabe; die übrigen Dateien werden\n"
        "trotzdem gezeichnet.\n"
        "\n"
        "Kennzahlen (--figures): je Datei und Frequenz ein Eintrag mit Datei, Frequenz in MHz\n"
        "(leer bei NEC81-Dateien), den Schnitten der Datei (H, V, H+V), dem größten Gewinn in dBi\n"
        "und dBd, seiner Richtung (Azimut im H-Schnitt, über Grund der Erhebungswinkel), F/B, F/R,\n"
        "den -3-dB-Breiten beider Schnitte, über Grund unterer und oberer Erhebungswinkel des\n"
        "-3-dB-Bereichs und der größten Nebenkeule jedes Schnitts in dB relativ zur Hauptkeule.\n"
        "Was eine Datei nicht hergibt, bleibt leer (null in JSON). Als text eine Zeile je Eintrag,\n"
        "durch Tabulatoren getrennt; als csv mit einer Kopfzeile; als json eine Liste von Objekten.\n"
        "\n"
        "Diagramm als Tabelle (csv): Kopfzeile, dann eine Zeile je Grad 0 bis 360 mit Winkel,\n"
        "Gewinn H und Gewinn V in dBi, mit --compare dazu die beiden Gewinne des Vergleichs;\n"
        "ein Schnitt, den die Datei nicht hat, und Nullstellen bleiben leer.\n"
        "\n"
        "Rückgabewert: 0, wenn jede Datei gezeichnet und gespeichert wurde; 1, wenn eine Datei\n"
        "nicht gezeichnet oder ihr Bild nicht gespeichert werden konnte; 2 bei falschem Aufruf.\n"
        "\n"
        "Beispiele:\n"
        "  lobara-render -o yagi.png yagi.out\n"
        "  lobara-render --mode cartesian --plane hv --unit dbi -o bilder/ *.out\n"
        "  lobara-render --compare alt.out --label \"Variante 2\" -o vergleich.pdf neu.out\n"
        "  lobara-render --every-frequency -o bilder/ lauf.out\n"
        "  lobara-render --list lauf.out\n"
        "  lobara-render --figures --format csv lauf.out\n"
        "  lobara-render --compare alt.out -o muster.csv neu.out\n");
}
