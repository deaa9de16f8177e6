#include "PatternReader.h"

#include "Cuts.h"
#include "EngineLayout.h"
#include "LeadingNumber.h"
#include "ListingTables.h"
#include "RunBuild.h"
#include "SweepCompletion.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace {

bool hatZeichen(std::string_view line)
{
    return line.find_first_not_of(" \t") != std::string_view::npos;
}

// Mid$(line, start, length) with columns counted from 1.
std::string_view spalten(std::string_view line, std::size_t start, std::size_t length)
{
    if (line.size() < start)
        return {};
    return line.substr(start - 1, length);
}

bool istMarke(std::string_view line) { return spalten(line, 13, 17) == "90.00"; }

// How the lines of a plot file are split: in the 16/32 columns, or on blanks
// as the free NEC-2 engine writes them.
enum class Aufteilung { offen, spalten, felder };

struct Felder {
    std::string_view winkel;
    std::string_view gewinn;
};

// Angle and gain fields of a plot-file line. The first line that holds anything
// decides for the whole file; lines before it read as 0 and 0 either way.
Felder plotFelder(std::string_view line, Aufteilung& aufteilung)
{
    if (aufteilung == Aufteilung::offen && hatZeichen(line))
        aufteilung = isEngineLine(line) ? Aufteilung::felder : Aufteilung::spalten;
    if (aufteilung == Aufteilung::felder) {
        const auto [winkel, gewinn] = firstTwoFields(line);
        return {winkel, gewinn};
    }
    return {spalten(line, 1, 16), spalten(line, 17, 32)};
}

// Text where an angle belongs, with no number in it: not a pattern file at all
// (a card deck, a binary file). Blank fields still read as 0.
bool istFremd(std::string_view winkelFeld) { return hatZeichen(winkelFeld) && !hasLeadingNumber(winkelFeld); }

float wert(std::string_view feld) { return toSingle(leadingNumberValue(feld)); }

struct Lesen {
    PatternStore& s;
    Muster muster;
    SweepPair sweeps;
    float maximum = 0;
    bool maximumGesetzt = false;
    std::int16_t index = 0;
    bool ersterSweep = true;
    float max1 = -100;
    float max2 = -100;
    bool punktGelesen = false;
    // Two sweeps of 361 points fill 722 data lines; a file with twice as many
    // is no pattern, and the bound keeps endless input from sweeping forever.
    static constexpr int maxZeilen = 4 * 361;
    int zeilen = 0;

    void sweepWechsel()
    {
        s.Punkte = index;
        index = 0;
        ersterSweep = false;
    }

    bool speichere(float winkel, float gewinn)
    {
        if (++zeilen > maxZeilen)
            return false;
        if (!std::isfinite(winkel) || !std::isfinite(gewinn))
            return false;
        if (s.Bodenflag == 0 && static_cast<float>(index) > winkel)
            sweepWechsel();
        if (index > 360)
            return false;
        if (ersterSweep) {
            sweeps.WinkelH[index] = winkel;
            sweeps.GewinnH[index] = gewinn;
            if (gewinn > max1)
                max1 = gewinn;
        } else if (!speichereZweiten(winkel, gewinn)) {
            return false;
        }
        ++index;
        punktGelesen = true;
        if (max2 > max1) {
            maximum = max2;
            maximumGesetzt = true;
        } else if (max1 > max2) {
            maximum = max1;
            maximumGesetzt = true;
        }
        if (muster == Muster::Haupt && s.Bodenflag != 0)
            s.Punkte = 361;
        return true;
    }

    bool speichereZweiten(float winkel, float gewinn)
    {
        Sweep& w = sweeps.WinkelV;
        Sweep& g = sweeps.GewinnV;
        w[index] = winkel;
        if (w[0] == 90)
            s.Bodenflag = -1;
        const int spiegel = 360 - index;
        if (s.Bodenflag == -1) {
            if (spiegel < 0)
                return false;
            w[index] = 90 - w[index];
            w[spiegel] = static_cast<float>(spiegel);
        }
        g[index] = gewinn;
        if (s.Bodenflag == -1)
            g[spiegel] = gewinn;
        if (gewinn > max2)
            max2 = gewinn;
        return true;
    }
};

ReadStatus statusOf(LineReader::Status st)
{
    return st == LineReader::Status::Error ? ReadStatus::Unreadable : ReadStatus::NoPattern;
}

// The lines of a file, with those read ahead to tell its layout given again.
class Zeilen {
public:
    explicit Zeilen(LineReader& lines) : lines_(lines) {}

    LineReader::Status lies(std::string& line)
    {
        if (naechste_ < vorrat_.size()) {
            line = std::move(vorrat_[naechste_++]);
            return LineReader::Status::Line;
        }
        return lines_.readLine(line);
    }

    // Reads ahead to the first line that holds anything and tells whether it is
    // in the engine's plot form; every line read is given again.
    LineReader::Status vorschau(bool& engine)
    {
        engine = false;
        std::string line;
        while (vorrat_.size() <= std::size_t(Lesen::maxZeilen)) {
            const auto st = lines_.readLine(line);
            if (st == LineReader::Status::End)
                break;
            if (st != LineReader::Status::Line)
                return st;
            vorrat_.push_back(line);
            if (hatZeichen(line)) {
                engine = isEngineLine(line);
                break;
            }
        }
        return LineReader::Status::Line;
    }

    bool abgeschnitten() const { return lines_.cut(); }

private:
    LineReader& lines_;
    std::vector<std::string> vorrat_;
    std::size_t naechste_ = 0;
};

// A NEC81 file read as it has always been read, into a pattern of its own.
ReadStatus nec81Lesen(Muster muster, Zeilen& zeilen, bool listing, PatternRun& run)
{
    PatternStore s;
    Lesen l{s, muster, sweepsOf(s, muster)};
    Aufteilung aufteilung = Aufteilung::offen;
    std::string line;
    for (;;) {
        const auto st = zeilen.lies(line);
        if (st == LineReader::Status::End) {
            // A listing's table ends at an empty line: one without it was cut off.
            if (listing)
                return ReadStatus::NoPattern;
            break;
        }
        if (st != LineReader::Status::Line)
            return statusOf(st);
        Felder felder;
        if (listing) {
            if (line.empty())
                break;
            if (istMarke(line))
                l.sweepWechsel();
            felder = {spalten(line, 1, 8), spalten(line, 38, 44)};
        } else {
            felder = plotFelder(line, aufteilung);
        }
        if (istFremd(felder.winkel) || !l.speichere(wert(felder.winkel), wert(felder.gewinn)))
            return ReadStatus::NoPattern;
    }
    if (!l.punktGelesen)
        return ReadStatus::NoPattern;
    if (l.ersterSweep)
        s.Punkte = l.index;  // one sweep only: its own points, nothing of an earlier file
    if (s.Punkte < 360)
        muster == Muster::Haupt ? DiagrammErgaenzen(s) : VergleichErgaenzen(s);
    FrequencyPattern f;
    f.hasH = true;
    f.hasV = !l.ersterSweep;
    f.overGround = s.Bodenflag != 0;
    f.punkte = s.Punkte;
    if (l.maximumGesetzt)
        f.maxGewinn = l.maximum;
    const SweepPair p = sweepsOf(s, muster);
    f.WinkelH = p.WinkelH;
    f.GewinnH = p.GewinnH;
    f.WinkelV = p.WinkelV;
    f.GewinnV = p.GewinnV;
    run.frequencies.push_back(std::move(f));
    return ReadStatus::Ok;
}

// Rows of all tables of one file; more is no pattern run.
constexpr std::size_t maxTabellenzeilen = 250000;

ReadStatus ausSchnitten(const std::vector<Cut>& schnitte, PatternRun& run)
{
    if (!runFromCuts(schnitte, run))
        return ReadStatus::NoPattern;
    if (!run.frequencies.empty())
        return ReadStatus::Ok;
    return run.tables.empty() ? ReadStatus::NoPattern : ReadStatus::NoCut;
}

// A listing: NEC81's one table, or every table of an engine run.
ReadStatus listingLesen(Muster muster, Zeilen& zeilen, PatternRun& run)
{
    ListingTables finder;
    bool engine = false;
    bool letzteInTabelle = false;  // the last line read was a row or ended a table
    std::string line;
    for (;;) {
        const auto st = zeilen.lies(line);
        if (st == LineReader::Status::End)
            break;
        if (st != LineReader::Status::Line)
            return statusOf(st);
        if (!engine && istNec81Kopf(line))
            return nec81Lesen(muster, zeilen, true, run);
        engine = engine || isEngineHeader(line);
        letzteInTabelle = !finder.abgeschlossen();
        finder.zeile(line);
        if (finder.zeilen() > maxTabellenzeilen)
            return ReadStatus::NoPattern;
    }
    // A table must end at a whole line: a last line without its end was cut off.
    if (!engine || !finder.abgeschlossen() || (letzteInTabelle && zeilen.abgeschnitten()))
        return ReadStatus::NoPattern;
    std::vector<Cut> schnitte;
    for (const EngineTable& t : finder.tables())
        cutsOfTable(t, schnitte);
    return ausSchnitten(schnitte, run);
}

// The engine's plot file: the deck beside it says which rows make which table.
std::vector<Cut> schnitteMitDeck(const std::vector<std::pair<float, float>>& z, const std::vector<DeckTable>& deck)
{
    std::vector<Cut> schnitte;
    std::size_t zeile = 0;
    for (const DeckTable& d : deck) {
        EngineTable t{d.mhz, {}};
        for (int j = 0; j < d.nph; ++j)
            for (int i = 0; i < d.nth; ++i)
                t.rows.push_back({float(double(d.theta0) + i * double(d.dtheta)),
                                  float(double(d.phi0) + j * double(d.dphi)), z[zeile++].second});
        cutsOfTable(t, schnitte);
    }
    return schnitte;
}

std::size_t deckZeilen(const std::vector<DeckTable>& deck)
{
    std::size_t n = 0;
    for (const DeckTable& d : deck)
        n += std::size_t(d.nth) * std::size_t(d.nph);
    return n;
}

ReadStatus enginePlotLesen(Zeilen& zeilen, const std::vector<DeckTable>* deck, PatternRun& run)
{
    std::vector<std::pair<float, float>> z;
    std::string line;
    for (;;) {
        const auto st = zeilen.lies(line);
        if (st == LineReader::Status::End)
            break;
        if (st != LineReader::Status::Line)
            return statusOf(st);
        if (!hatZeichen(line))
            continue;
        const auto [winkel, gewinn] = firstTwoFields(line);
        if (!hasLeadingNumber(winkel) || !hasLeadingNumber(gewinn) || z.size() >= maxTabellenzeilen)
            return ReadStatus::NoPattern;
        z.emplace_back(wert(winkel), wert(gewinn));
        if (!std::isfinite(z.back().first) || !std::isfinite(z.back().second))
            return ReadStatus::NoPattern;
    }
    if (deck && !deck->empty() && deckZeilen(*deck) == z.size())
        return ausSchnitten(schnitteMitDeck(z, *deck), run);
    return ausSchnitten(cutsWithoutDeck(z), run);
}

}  // namespace

bool isListing(const QString& pfad) { return pfad.right(3) == QLatin1String("out"); }

ReadStatus readRun(const QString& pfad, LineReader& lines, Muster muster, const std::vector<DeckTable>* deck,
                     PatternRun& run)
{
    run = {};
    Zeilen zeilen(lines);
    if (isListing(pfad))
        return listingLesen(muster, zeilen, run);
    bool engine = false;
    if (const auto st = zeilen.vorschau(engine); st != LineReader::Status::Line)
        return statusOf(st);
    return engine ? enginePlotLesen(zeilen, deck, run) : nec81Lesen(muster, zeilen, false, run);
}

namespace {

ReadStatus ersteFrequenz(PatternStore& store, Muster muster, LineReader& lines)
{
    PatternRun run;
    const ReadStatus st = readRun(muster == Muster::Haupt ? store.DateiPfad : store.VglPfad, lines, muster, nullptr, run);
    if (st == ReadStatus::Ok)
        storeFrequency(store, run.frequencies.front(), muster);
    return st;
}

}  // namespace

ReadStatus DateiLesen(PatternStore& store, LineReader& lines) { return ersteFrequenz(store, Muster::Haupt, lines); }

ReadStatus VergleichLesen(PatternStore& store, LineReader& lines)
{
    return ersteFrequenz(store, Muster::Vergleich, lines);
}
