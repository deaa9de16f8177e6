#include "MsiReader.h"

#include "DbdOffset.h"
#include "LeadingNumber.h"
#include "LineFields.h"
#include "RunBuild.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int blockZeilen = 360;
constexpr double groessterVerlust = 200;

// The keywords that tell an MSI file, and those whose values Lobara reads.
const std::array<std::string_view, 12> schluessel{"NAME",         "MAKE",          "FREQUENCY",  "H_WIDTH",
                                                  "V_WIDTH",      "FRONT_TO_BACK", "GAIN",       "TILT",
                                                  "POLARIZATION", "COMMENT",       "HORIZONTAL", "VERTICAL"};

const std::array<std::string_view, 7> gelesen{"FREQUENCY", "H_WIDTH", "V_WIDTH",        "FRONT_TO_BACK",
                                              "GAIN",      "TILT",    "ELECTRICAL_TILT"};

// A gain beyond this is no antenna's; it would also leave a float's range.
constexpr double groessterGewinn = 200;

std::string gross(std::string_view s)
{
    std::string g(s);
    for (char& c : g)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return g;
}

// The first field, after the byte-order mark that Windows tools put before a file's first line.
std::string_view ersterFeld(std::string_view line)
{
    std::size_t pos = line.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    return nextField(line, pos);
}

// The text after the first field, blanks at both ends taken off.
std::string_view rest(std::string_view line)
{
    std::size_t pos = 0;
    nextField(line, pos);
    pos = skipBlanks(line, pos);
    std::size_t ende = line.size();
    while (ende > pos && isBlank(line[ende - 1]))
        --ende;
    return line.substr(pos, ende - pos);
}

std::optional<double> zahl(std::string_view text)
{
    if (!hasLeadingNumber(text))
        return std::nullopt;
    const double v = leadingNumberValue(text);
    return std::isfinite(v) ? std::optional(v) : std::nullopt;
}

// The first field of the text that is a number as a whole ("TILT ELECTRICAL 6").
std::optional<double> zahlUnterFeldern(std::string_view text)
{
    std::size_t pos = 0;
    for (std::string_view f = nextField(text, pos); !f.empty(); f = nextField(text, pos)) {
        double v = 0;
        if (numberField(f, v) && std::isfinite(v))
            return v;
    }
    return std::nullopt;
}

bool enthaelt(std::string_view text, std::string_view wort) { return gross(text).find(wort) != std::string::npos; }

struct Block {
    qint64 kopfZeile = 0;
    std::vector<std::pair<double, double>> punkte;  // angle, loss
};

struct Gelesen {
    std::map<std::string, std::string> werte;  // keyword read (upper case) -> its text, the first one given
    qint64 gainZeile = 0;
    std::optional<Block> h;
    std::optional<Block> v;
};

ReadProblem problem(qint64 zeile, const QString& text) { return {zeile, text}; }

QString blockName(bool horizontal) { return QLatin1String(horizontal ? "HORIZONTAL" : "VERTICAL"); }

// A row of a block: angle and loss, both numbers as a whole.
std::optional<ReadProblem> zeileDesBlocks(std::string_view line, qint64 nr, Block& b)
{
    std::size_t pos = 0;
    const std::string_view w = nextField(line, pos);
    const std::string_view l = nextField(line, pos);
    double winkel = 0;
    double verlust = 0;
    if (!numberField(w, winkel) || !numberField(l, verlust) || !std::isfinite(winkel) || !std::isfinite(verlust))
        return problem(nr, QCoreApplication::translate("MsiReader", "erwartet ist eine Zeile „Winkel Dämpfung“."));
    if (winkel < 0 || winkel >= 360)
        return problem(nr, QCoreApplication::translate("MsiReader", "der Winkel %1 liegt nicht in 0 bis 359.")
                               .arg(QString::fromUtf8(w.data(), qsizetype(w.size()))));
    if (!b.punkte.empty() && winkel == b.punkte.back().first)
        return problem(nr, QCoreApplication::translate("MsiReader", "der Winkel %1 steht zweimal.")
                               .arg(QString::fromUtf8(w.data(), qsizetype(w.size()))));
    if (!b.punkte.empty() && winkel < b.punkte.back().first)
        return problem(nr, QCoreApplication::translate("MsiReader", "der Winkel %1 steht nicht in aufsteigender Folge.")
                               .arg(QString::fromUtf8(w.data(), qsizetype(w.size()))));
    if (verlust < 0)
        return problem(
            nr, QCoreApplication::translate(
                    "MsiReader", "die Dämpfung ist negativ; sie steht ohne Vorzeichen als dB unter dem Maximum."));
    if (verlust > groessterVerlust)
        return problem(nr, QCoreApplication::translate("MsiReader", "die Dämpfung liegt über 200 dB."));
    b.punkte.emplace_back(winkel, verlust);
    return std::nullopt;
}

// "HORIZONTAL 360": a new block of that many rows.
std::optional<ReadProblem> blockKopf(std::string_view line, qint64 nr, bool horizontal, Gelesen& g,
                                     std::optional<Block>*& offen)
{
    std::optional<Block>& b = horizontal ? g.h : g.v;
    if (b)
        return problem(
            nr, QCoreApplication::translate("MsiReader", "der %1-Block steht zweimal.").arg(blockName(horizontal)));
    double n = 0;
    const std::string_view zahl = rest(line);
    if (zahl.empty())
        return problem(nr, QCoreApplication::translate("MsiReader", "nach %1 fehlt die Zahl der Zeilen, 360.")
                               .arg(blockName(horizontal)));
    if (!numberField(zahl, n) || n != blockZeilen)
        return problem(nr,
                       QCoreApplication::translate("MsiReader", "%1 nennt %2 Zeilen; Lobara liest 360, eine je Grad.")
                           .arg(blockName(horizontal), QString::fromUtf8(zahl.data(), qsizetype(zahl.size()))));
    b = Block{nr, {}};
    b->punkte.reserve(blockZeilen);
    offen = &b;
    return std::nullopt;
}

QString kurzerBlock(bool horizontal, const Block& b)
{
    return QCoreApplication::translate("MsiReader", "der %1-Block hat %2 statt 360 Zeilen.")
        .arg(blockName(horizontal))
        .arg(b.punkte.size());
}

std::optional<ReadProblem> lesen(ReadLines& zeilen, Gelesen& g, ReadStatus& status)
{
    std::optional<Block>* offen = nullptr;  // the block whose rows are read
    qint64 nr = 0;
    std::string_view line;
    for (;;) {
        const auto st = zeilen.nextLine(line);
        if (st == LineReader::Status::End)
            break;
        if (st != LineReader::Status::Line) {
            status = statusOf(st);
            return std::nullopt;
        }
        ++nr;
        if (!hatZeichen(line))
            continue;
        if (offen && (*offen)->punkte.size() < std::size_t(blockZeilen)) {
            if (!hasLeadingNumber(ersterFeld(line)))
                return problem(nr, kurzerBlock(offen == &g.h, **offen));
            if (auto p = zeileDesBlocks(line, nr, **offen))
                return p;
            continue;
        }
        const std::string key = gross(ersterFeld(line));
        if (key == "HORIZONTAL" || key == "VERTICAL") {
            if (auto p = blockKopf(line, nr, key == "HORIZONTAL", g, offen))
                return p;
        } else if (hasLeadingNumber(key)) {
            return problem(nr, offen ? QCoreApplication::translate("MsiReader", "der %1-Block hat mehr als 360 Zeilen.")
                                           .arg(blockName(offen == &g.h))
                                     : QCoreApplication::translate("MsiReader",
                                                                   "Zeilen mit Winkel und Dämpfung "
                                                                   "ohne HORIZONTAL oder VERTICAL davor."));
        } else if (!rest(line).empty() && std::find(gelesen.begin(), gelesen.end(), key) != gelesen.end()) {
            if (g.werte.try_emplace(key, std::string(rest(line))).second && key == "GAIN")
                g.gainZeile = nr;
        }
        // A keyword with no value says nothing: it is passed over, as is a bare antenna name.
    }
    if (offen && (*offen)->punkte.size() < std::size_t(blockZeilen))
        return problem(nr, kurzerBlock(offen == &g.h, **offen));
    if (const auto it = g.werte.find("GAIN"); it != g.werte.end())
        if (const auto gain = zahl(it->second); gain && std::abs(*gain) > groessterGewinn)
            return problem(g.gainZeile,
                           QCoreApplication::translate("MsiReader", "der Gewinn liegt nicht in -200 bis 200 dB."));
    if (!g.h && !g.v)
        return problem(
            std::max<qint64>(nr, 1),
            QCoreApplication::translate("MsiReader", "die Datei hat keinen HORIZONTAL- und keinen VERTICAL-Block."));
    return std::nullopt;
}

// The loss at a whole degree, linearly in dB between the two rows round it
// (round the circle past 359).
double verlustBei(const Block& b, int grad)
{
    const auto& p = b.punkte;
    const auto nach = std::lower_bound(p.begin(), p.end(), double(grad),
                                       [](const std::pair<double, double>& a, double w) { return a.first < w; });
    if (nach != p.end() && nach->first == grad)
        return nach->second;
    const auto& oben = nach == p.end() ? p.front() : *nach;
    const auto& unten = nach == p.begin() ? p.back() : *(nach - 1);
    double a = unten.first;
    double o = oben.first;
    double x = grad;
    if (o <= a) {  // across 360
        o += 360;
        if (x < a)
            x += 360;
    }
    return unten.second + (oben.second - unten.second) * (x - a) / (o - a);
}

std::optional<double> wert(const Gelesen& g, const char* key)
{
    const auto it = g.werte.find(key);
    return it == g.werte.end() ? std::nullopt : zahl(it->second);
}

// A stated figure outside what it can be states nothing.
std::optional<double> innerhalb(std::optional<double> v, double von, double bis)
{
    return v && *v >= von && *v <= bis ? v : std::nullopt;
}

std::optional<double> gewinnDbi(const Gelesen& g)
{
    const auto it = g.werte.find("GAIN");
    if (it == g.werte.end() || !zahl(it->second))
        return std::nullopt;
    const double gain = *zahl(it->second);
    return enthaelt(it->second, "DBI") ? gain : gain + dBdVersatz;
}

std::optional<double> megahertz(const Gelesen& g)
{
    const auto it = g.werte.find("FREQUENCY");
    if (it == g.werte.end() || !zahl(it->second))
        return std::nullopt;
    const double f = *zahl(it->second) * (enthaelt(it->second, "GHZ") ? 1000.0 : 1.0);
    return f >= 0.001 && f < 1e6 ? std::optional(f) : std::nullopt;
}

std::optional<double> neigung(const Gelesen& g)
{
    if (const auto it = g.werte.find("TILT"); it != g.werte.end())
        if (auto t = zahlUnterFeldern(it->second))
            return t;
    return wert(g, "ELECTRICAL_TILT");
}

float hoechster(const Sweep& s, float m)
{
    for (float x : s)
        m = std::max(m, x);
    return m;
}

TableInfo tabelle(const FrequencyPattern& f, CutKind art, const Sweep& s)
{
    TableInfo t;
    t.frequenz = f.name;
    t.art = art;
    t.festerWinkel = art == CutKind::Azimut ? 90.0f : 0.0f;
    t.punkte = blockZeilen;
    t.maxGewinn = hoechster(s, nullGewinn);
    return t;
}

}  // namespace

bool isMsiFile(const QString& pfad, std::string_view ersteZeile)
{
    const std::string key = gross(ersterFeld(ersteZeile));
    if (std::find(schluessel.begin(), schluessel.end(), key) != schluessel.end())
        return true;
    const QString endung = pfad.section(QLatin1Char('.'), -1).toLower();
    const bool benannt =
        pfad.contains(QLatin1Char('.')) && (endung == QLatin1String("msi") || endung == QLatin1String("pln"));
    return benannt && hatZeichen(ersteZeile) && !hasLeadingNumber(ersterFeld(ersteZeile));
}

ReadStatus readMsi(ReadLines& zeilen, PatternRun& run)
{
    run = {};
    Gelesen g;
    ReadStatus status = ReadStatus::Ok;
    if (auto p = lesen(zeilen, g, status)) {
        run.problem = std::move(p);
        return ReadStatus::NoPattern;
    }
    if (status != ReadStatus::Ok)
        return status;

    FrequencyPattern f;
    f.engine = true;
    f.mhz = megahertz(g);
    f.name = f.mhz ? frequencyName(*f.mhz) : QStringLiteral("1");
    f.punkte = 361;
    f.stated = {gewinnDbi(g), innerhalb(wert(g, "H_WIDTH"), 0, 360), innerhalb(wert(g, "V_WIDTH"), 0, 360),
                innerhalb(wert(g, "FRONT_TO_BACK"), -groessterGewinn, groessterGewinn), innerhalb(neigung(g), -90, 90)};
    const double gain = f.stated.gainDbi.value_or(0.0);
    for (int i = 0; i <= 360; ++i)
        f.WinkelH[i] = f.WinkelV[i] = float(i);
    f.GewinnH.fill(nullGewinn);
    f.GewinnV.fill(nullGewinn);
    // H: the file's angle runs clockwise seen from above, phi counter-clockwise.
    // V: the file's angle runs down from the forward horizon, theta down from the zenith.
    for (int i = 0; i <= 360; ++i) {
        if (g.h)
            f.GewinnH[i] = float(gain - verlustBei(*g.h, (360 - i) % 360));
        if (g.v)
            f.GewinnV[i] = float(gain - verlustBei(*g.v, (i + 270) % 360));
    }
    f.hasH = g.h.has_value();
    f.hasV = g.v.has_value();
    if (f.hasH)
        f.hElevation = 0.0;
    f.vAzimuth = 0.0;
    float m = -100;
    if (f.hasH)
        m = hoechster(f.GewinnH, m);
    if (f.hasV)
        m = hoechster(f.GewinnV, m);
    if (m > -100)
        f.maxGewinn = m;
    if (f.hasH)
        run.tables.push_back(tabelle(f, CutKind::Azimut, f.GewinnH));
    if (f.hasV)
        run.tables.push_back(tabelle(f, CutKind::VertikalFrei, f.GewinnV));
    run.frequencies.push_back(std::move(f));
    return ReadStatus::Ok;
}
