#include "RenderOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The command line while it is read: what --format means waits for --figures.
struct Reading {
    RenderOptions options;
    std::optional<QString> scale;  // with a message of its own in settled()
    std::optional<QString> format;
    std::optional<QString> z0;  // told apart from a number in settled(), with a message of its own
    bool chart = false;
    bool normalise = false;     // given at all: it means something only beside --compare
};

// One option: its names (a single letter is a short option), the name of its
// value (none for a switch) and what it sets; take() is false for a value that
// does not fit. Its line in --help is in RenderHelp.cpp.
struct RenderOption {
    QStringList names;
    QString valueName;
    bool (*take)(Reading& r, const QString& value);
};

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
constexpr Choice<RenderOptions::Normalise> normalisations[] = {{"own", RenderOptions::Normalise::Own},
                                                             {"common", RenderOptions::Normalise::Common}};
constexpr Choice<Peilung> bearings[] = {{"math", Peilung::Mathematisch}, {"compass", Peilung::Kompass}};
constexpr Choice<NorthAxis> norths[] = {{"x", NorthAxis::X}, {"y", NorthAxis::Y}};
constexpr Choice<int> formats[] = {{"png", 0}, {"pdf", 1}, {"svg", 2}, {"csv", 3}, {"msi", 4}};
constexpr Choice<int> figuresFormats[] = {{"text", 0}, {"csv", 1}, {"json", 2}};
constexpr Choice<bool> charts[] = {{"response", false}, {"smith", true}};
// --sweep's outputs: a summary on stdout (text, json; csv writes the table as well), or the file's format.
constexpr Choice<int> sweepFormats[] = {{"text", 0}, {"json", 1}, {"csv", 2}, {"png", 3}, {"pdf", 4}, {"svg", 5}, {"s1p", 6}};

bool positiveMHz(const QString& text, std::optional<double>& mhz)
{
    bool ok = false;
    const double value = text.toDouble(&ok);  // QString reads "." whatever the locale
    mhz = value;
    return ok && std::isfinite(value) && value > 0;
}

// An elevation from -90 (the nadir) to 90 (the zenith).
bool elevationDegrees(const QString& text, std::optional<double>& degrees)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    degrees = value;
    return ok && value >= -90 && value <= 90;
}

// An azimuth: any finite angle, taken round the circle.
bool azimuthDegrees(const QString& text, std::optional<double>& degrees)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    degrees = value;
    return ok && std::isfinite(value) && std::abs(value) <= 1e6;
}

// A count of threads: a whole number from 1.
bool threadCount(const QString& text, int& jobs)
{
    bool ok = false;
    jobs = text.toInt(&ok);
    return ok && jobs >= 1;
}

// Components as a comma list, each once: "rhcp,lhcp".
bool components(const QString& text, std::vector<Polarisation>& list)
{
    list.clear();
    for (const QString& name : text.split(QLatin1Char(','))) {
        const auto p = polarisationNamed(name.toStdString());
        if (!p || std::find(list.begin(), list.end(), *p) != list.end())
            return false;
        list.push_back(*p);
    }
    return true;
}

const RenderOption renderOptions[] = {
    {{"mode"}, "modus", [](Reading& r, const QString& v) { return choose(modes, v, r.options.mode); }},
    {{"plane"}, "ebene", [](Reading& r, const QString& v) { return choose(planes, v, r.options.plane); }},
    {{"unit"}, "einheit", [](Reading& r, const QString& v) { return choose(units, v, r.options.unit); }},
    {{"scale"}, "skala", [](Reading& r, const QString& v) { return r.scale = v, true; }},
    {{"bearing"}, "winkel", [](Reading& r, const QString& v) { return choose(bearings, v, r.options.bearing); }},
    {{"north"}, "achse", [](Reading& r, const QString& v) { return choose(norths, v, r.options.north); }},
    {{"compare"}, "datei", [](Reading& r, const QString& v) { return r.options.compare << v, true; }},
    {{"normalise"}, "bezug",
     [](Reading& r, const QString& v) { return r.normalise = true, choose(normalisations, v, r.options.normalise); }},
    {{"label"}, "text", [](Reading& r, const QString& v) { return r.options.label = v, true; }},
    {{"o", "output"}, "ziel", [](Reading& r, const QString& v) { return r.options.output = v, true; }},
    {{"format"}, "format", [](Reading& r, const QString& v) { return r.format = v, true; }},
    {{"frequency"}, "mhz", [](Reading& r, const QString& v) { return positiveMHz(v, r.options.frequency); }},
    {{"every-frequency"}, {}, [](Reading& r, const QString&) { return r.options.everyFrequency = true; }},
    {{"elevation"}, "grad", [](Reading& r, const QString& v) { return elevationDegrees(v, r.options.elevation); }},
    {{"azimuth"}, "grad", [](Reading& r, const QString& v) { return azimuthDegrees(v, r.options.azimuth); }},
    {{"polarisation"}, "komponente", [](Reading& r, const QString& v) { return components(v, r.options.polarisations); }},
    {{"list"}, {}, [](Reading& r, const QString&) { return r.options.list = true; }},
    {{"figures"}, {}, [](Reading& r, const QString&) { return r.options.figures = true; }},
    {{"sweep"}, {}, [](Reading& r, const QString&) { return r.options.sweep = true; }},
    {{"together"}, {}, [](Reading& r, const QString&) { return r.options.together = true; }},
    {{"z0"}, "ohm", [](Reading& r, const QString& v) { return r.z0 = v, true; }},
    {{"source"}, "quelle", [](Reading& r, const QString& v) { return r.options.source = v, !v.isEmpty(); }},
    {{"measured"}, "datei", [](Reading& r, const QString& v) { return r.options.measured = v, true; }},
    {{"chart"}, "art", [](Reading& r, const QString& v) { return r.chart = true, choose(charts, v, r.options.smith); }},
    {{"j", "jobs"}, "n", [](Reading& r, const QString& v) { return threadCount(v, r.options.jobs); }},
    {{"files-from"}, "liste", [](Reading& r, const QString& v) { return r.options.filesFrom << v, true; }},
    {{"0", "null"}, {}, [](Reading& r, const QString&) { return r.options.nulSeparated = true; }},
    {{"progress"}, {}, [](Reading& r, const QString&) { return r.options.progress = true; }},
    {{"h", "help"}, {}, [](Reading& r, const QString&) { return r.options.help = true; }},
};

const RenderOption* optionNamed(const QString& name)
{
    for (const RenderOption& option : renderOptions) {
        if (option.names.contains(name))
            return &option;
    }
    return nullptr;
}

// The option's name as it stands on a command line.
QString spelled(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The name an argument gives before its "=": "--list=ja" gives "list", "-h=1" gives "h".
QString nameBeforeValue(const QString& argument)
{
    const qsizetype eq = argument.indexOf(QLatin1Char('='));
    if (argument.startsWith(QLatin1String("--")))
        return argument.mid(2, eq - 2);
    return eq > 1 ? argument.mid(eq - 1, 1) : QString();
}

bool isSwitchWithValue(const QString& argument)
{
    if (!argument.startsWith(QLatin1Char('-')) || !argument.contains(QLatin1Char('=')))
        return false;
    const RenderOption* option = optionNamed(nameBeforeValue(argument));
    return option && option->valueName.isEmpty();
}

// Whether argument is where the parser met the unknown option name.
bool namesOption(const QString& argument, const QString& name)
{
    if (argument.startsWith(QLatin1String("--")))
        return argument.size() > 2 && argument.mid(2).section(QLatin1Char('='), 0, 0) == name;
    return argument.startsWith(QLatin1Char('-')) && name.size() == 1 && argument.mid(1).contains(name);
}

// The parser tells which names it did not know, not where they stood; the
// message shows the argument as it was typed.
QString parseMistake(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    for (const QString& a : arguments) {
        if (unknown.isEmpty() ? isSwitchWithValue(a) : namesOption(a, unknown.first()))
            return QCoreApplication::translate("lobara-render", "Unbekannte Option %1.").arg(a);
    }
    // Else the last argument is an option that waits for its value.
    return QCoreApplication::translate("lobara-render", "Option %1 braucht einen Wert.").arg(arguments.last());
}

// Each option in the order given, so that the first value that does not fit is the one named.
bool takeInOrder(const QCommandLineParser& parser, Reading& r, QString& error)
{
    QHash<const RenderOption*, qsizetype> taken;
    for (const QString& name : parser.optionNames()) {
        const RenderOption* option = optionNamed(name);
        const QString value = option->valueName.isEmpty() ? QString() : parser.values(name).at(taken[option]++);
        if (!option->take(r, value)) {
            error = QCoreApplication::translate("lobara-render", "Ungültiger Wert %1 für %2.").arg(value, spelled(name));
            return false;
        }
    }
    return true;
}

bool lineImpedance(const QString& text, double& z0)
{
    bool ok = false;
    z0 = text.toDouble(&ok);  // "." whatever the locale
    return ok && isLineImpedance(z0);
}

// The option that --sweep, which draws no diagram and prints no figures, cannot go with.
QString besideSweep(const Reading& r)
{
    const RenderOptions& o = r.options;
    const std::pair<bool, const char*> others[] = {{o.figures, "--figures"},
                                                   {o.list, "--list"},
                                                   {o.everyFrequency, "--every-frequency"},
                                                   {o.frequency.has_value(), "--frequency"},
                                                   {!o.compare.isEmpty(), "--compare"}};
    for (const auto& [given, name] : others)
        if (given)
            return QString::fromLatin1(name);
    return {};
}

// What the options mean together.
std::optional<RenderOptions> settled(Reading r, QString& error)
{
    RenderOptions& o = r.options;
    if (o.frequency && o.everyFrequency) {
        error = QCoreApplication::translate("lobara-render", "--frequency und --every-frequency schließen einander aus.");
        return std::nullopt;
    }
    if (o.compare.size() > RenderOptions::maxComparisons) {
        error = QCoreApplication::translate("lobara-render",
                                            "--compare ist %1-mal angegeben; ein Bild fasst höchstens %2 Vergleiche.")
                    .arg(o.compare.size())
                    .arg(RenderOptions::maxComparisons);
        return std::nullopt;
    }
    if (o.together && !o.sweep) {
        error = QCoreApplication::translate("lobara-render",
                                            "--together gilt nur mit --sweep: es zeichnet die Frequenzgänge "
                                            "mehrerer Läufe in ein Bild.");
        return std::nullopt;
    }
    if (r.normalise && o.compare.isEmpty()) {
        error = QCoreApplication::translate("lobara-render",
                                            "--normalise gilt nur mit --compare: es bezieht die Pegel mehrerer "
                                            "Muster auf das eigene oder das höchste Maximum.");
        return std::nullopt;
    }
    if (r.z0 && !lineImpedance(*r.z0, o.z0)) {
        error = QCoreApplication::translate("lobara-render",
                                            "Ungültiger Wert %1 für --z0: die Leitungsimpedanz ist eine Zahl "
                                            "von 0.01 bis 1000000 Ohm, etwa 50 oder 75.")
                    .arg(*r.z0);
        return std::nullopt;
    }
    if (r.scale) {
        const std::optional<LevelScale> skala = scaleNamed(*r.scale);
        if (!skala) {
            error = QCoreApplication::translate("lobara-render",
                                                "Ungültiger Wert %1 für --scale: möglich sind dB, arrl, "
                                                "linear-power, linear-field und log:N mit N von %2 bis %3 dB.")
                        .arg(*r.scale)
                        .arg(kleinsterLogBereich)
                        .arg(groessterLogBereich);
            return std::nullopt;
        }
        o.scale = *skala;
    }
    if (const QString other = besideSweep(r); o.sweep && !other.isEmpty()) {
        error = QCoreApplication::translate("lobara-render", "--sweep und %1 schließen einander aus.").arg(other);
        return std::nullopt;
    }
    if (!o.sweep && (r.chart || !o.measured.isEmpty())) {
        error = QCoreApplication::translate("lobara-render", "%1 gilt nur mit --sweep.")
                    .arg(r.chart ? QStringLiteral("--chart") : QStringLiteral("--measured"));
        return std::nullopt;
    }
    if (r.format && o.sweep) {
        int unused = 0;
        if (!choose(sweepFormats, *r.format, unused)) {
            error = QCoreApplication::translate("lobara-render", "Ungültiger Wert %1 für --format.").arg(*r.format);
            return std::nullopt;
        }
        if (*r.format == QLatin1String("text") || *r.format == QLatin1String("json") || *r.format == QLatin1String("csv"))
            o.sweepSummary = *r.format;
        if (*r.format != QLatin1String("text") && *r.format != QLatin1String("json"))
            o.format = *r.format;
    } else if (r.format) {
        int unused = 0;
        if (o.figures ? !choose(figuresFormats, *r.format, unused) : !choose(formats, *r.format, unused)) {
            error = QCoreApplication::translate("lobara-render", "Ungültiger Wert %1 für --format.").arg(*r.format);
            return std::nullopt;
        }
        (o.figures ? o.figuresFormat : o.format) = *r.format;
    }
    if (o.nulSeparated && o.filesFrom.isEmpty()) {
        error = QCoreApplication::translate("lobara-render", "-0 gilt nur mit --files-from.");
        return std::nullopt;
    }
    if (!o.help && o.files.isEmpty() && o.filesFrom.isEmpty()) {
        error = QCoreApplication::translate("lobara-render", "Keine Musterdatei angegeben.");
        return std::nullopt;
    }
    return o;
}

}  // namespace

std::optional<RenderOptions> parseRenderOptions(const QStringList& arguments, QString& error)
{
    QCommandLineParser parser;
    // "-j4" and "-ofile" as POSIX tools read them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    for (const RenderOption& option : renderOptions)
        parser.addOption(QCommandLineOption(option.names, QString(), option.valueName));
    // The arguments as main decoded them, so names keep their bytes; the parser skips a program name.
    if (!parser.parse(QStringList{QStringLiteral("lobara-render")} + arguments)) {
        error = parseMistake(parser, arguments);
        return std::nullopt;
    }
    Reading r;
    if (!takeInOrder(parser, r, error))
        return std::nullopt;
    r.options.files = parser.positionalArguments();
    return settled(std::move(r), error);
}
