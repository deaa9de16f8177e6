#include "PatternReader.h"

#include "Cuts.h"
#include "EngineLayout.h"
#include "InputParameters.h"
#include "LeadingNumber.h"
#include "ListingState.h"
#include "ListingTables.h"
#include "MsiReader.h"
#include "Nec81Reader.h"
#include "ReadLines.h"
#include "RunBuild.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace {

ReadStatus fromCuts(const std::vector<Cut>& schnitte, PatternRun& run)
{
    if (!runFromCuts(schnitte, run))
        return ReadStatus::NoPattern;
    if (!run.frequencies.empty())
        return ReadStatus::Ok;
    const bool nurNullen = std::any_of(run.tables.begin(), run.tables.end(), [](const TableInfo& t) { return t.ausgelassen; });
    return run.tables.empty() || nurNullen ? ReadStatus::NoPattern : ReadStatus::NoCut;
}

// The largest gain of a table's rows that is no null.
std::optional<float> largestGain(const EngineTable& t)
{
    std::optional<float> best;
    for (const TableRow& r : t.rows)
        if (r.gain > nullGewinn + 0.5f && (!best || r.gain > *best))
            best = r.gain;
    return best;
}

// The tables of the frequencies the run has, or that hold nothing but nulls
// (left out, with their impedance). A frequency whose tables hold single
// directions that give no cut stays a frequency of the sweep by its input parameters.
std::vector<EngineTable> tablesWithCuts(const std::vector<EngineTable>& tables, const PatternRun& run)
{
    std::set<double> ohneSchnitt;
    for (const EngineTable& t : tables)
        if (t.mhz && largestGain(t))
            ohneSchnitt.insert(*t.mhz);
    for (const FrequencyPattern& f : run.frequencies)
        if (f.mhz)
            ohneSchnitt.erase(*f.mhz);
    std::vector<EngineTable> out;
    for (const EngineTable& t : tables)
        if (!t.mhz || !ohneSchnitt.count(*t.mhz))
            out.push_back({t.mhz, {}, t.nummer, t.ground});
    return out;
}

// Those frequencies' largest gain over their directions.
void addDirectionGains(const std::vector<EngineTable>& tables, PatternRun& run)
{
    for (FrequencyPattern& f : run.impedanceOnly)
        for (const EngineTable& t : tables)
            if (t.mhz == f.mhz)
                if (const std::optional<float> g = largestGain(t); g && (!f.maxGewinn || *g > *f.maxGewinn))
                    f.maxGewinn = g;
}

// A card of a deck ("CM yagi", "GW 1,21,..."): a deck opened as a plot file.
bool istKarte(std::string_view line)
{
    const auto gross = [](char c) { return c >= 'A' && c <= 'Z'; };
    if (line.size() < 2 || !gross(line[0]) || !gross(line[1]))
        return false;
    return line.size() == 2 || std::string_view(" ,\t0123456789").find(line[2]) != std::string_view::npos;
}

bool istSchlusszeichen(std::string_view line) { return line == "\x1a"; }

// A listing: NEC81's one table, or every table of an engine run in the
// dialect of its engine. Telling them apart costs a look at each line that is
// no row: a lone table with NEC81's header is NEC81's, one after anything
// only an engine run holds (ListingState) is the engine's.
ReadStatus readListing(Muster muster, ReadLines& zeilen, PatternRun& run, std::optional<Polarisation> komponente)
{
    ListingState stand;
    ListingTables finder;
    if (komponente)
        finder.mitKomponente(*komponente);
    InputParameters eingang;
    bool letzteInTabelle = false;  // the last line read was a row or ended a table
    bool zeichen = false;          // the file holds anything but blanks
    bool geschlossen = false;      // ended at its ^Z: whole, whatever the last line
    std::string_view line;
    for (;;) {
        const auto st = zeilen.nextLine(line);
        if (st == LineReader::Status::End)
            break;
        if (st != LineReader::Status::Line)
            return statusOf(st);
        if (istSchlusszeichen(line)) {  // the ^Z that closes a file written under DOS
            finder.schliessen();
            geschlossen = true;
            break;
        }
        letzteInTabelle = !finder.abgeschlossen();
        if (finder.row(line))
            continue;
        if (!stand.engineRun() && finder.tables().empty() && istNec81Kopf(line)) {
            run.engine = QStringLiteral("NEC81");
            return readNec81(muster, zeilen, true, run);
        }
        zeichen = zeichen || hatZeichen(line);
        stand.zeile(line);
        finder.zeile(line, stand);
        eingang.zeile(line, stand);
        if (finder.tables().size() > maxTabellen)
            return ReadStatus::NoPattern;
    }
    const QString programm = stand.engineRun() || !finder.tables().empty()
                                 ? QString::fromUtf8(stand.dialect().name.data(), qsizetype(stand.dialect().name.size()))
                                 : QString();
    // No pattern table; its input parameters still make a frequency response.
    if (finder.tables().empty()) {
        run.engine = programm;
        eingang.addTo(run, {});
        return stand.engineRun() || !zeichen ? ReadStatus::NoPattern : ReadStatus::NotListing;
    }
    // A table must end at a whole line: a last line without its end was cut off.
    // Of a 3-D table cut off, its whole rows are kept.
    if (!finder.abgeschlossen() || (letzteInTabelle && zeilen.cutOff() && !geschlossen)) {
        if (!finder.letzteRaeumlich())
            return ReadStatus::NoPattern;
        if (!finder.abgeschlossen() && zeilen.cutOff())
            finder.letzteZeileVerwerfen();
    }
    std::vector<Cut> schnitte;
    for (const EngineTable& t : finder.tables())
        cutsOfTable(t, schnitte);
    const ReadStatus st = fromCuts(schnitte, run);
    for (FrequencyPattern& f : run.frequencies)
        f.polarisation = komponente.value_or(Polarisation::Total);
    run.engine = programm;
    eingang.addTo(run, tablesWithCuts(finder.tables(), run));
    addDirectionGains(finder.tables(), run);
    return st;
}

// The engine's plot file: the deck beside it says which rows make which table.
std::vector<Cut> cutsWithDeck(const std::vector<std::pair<float, float>>& z, const std::vector<DeckTable>& deck)
{
    std::vector<Cut> schnitte;
    std::size_t zeile = 0;
    for (const DeckTable& d : deck) {
        EngineTable t{d.mhz, {}, 0, std::nullopt, false, {}};
        for (int j = 0; j < d.nph; ++j)
            for (int i = 0; i < d.nth; ++i)
                t.rows.push_back({float(double(d.theta0) + i * double(d.dtheta)),
                                  float(double(d.phi0) + j * double(d.dphi)), z[zeile++].second});
        cutsOfTable(t, schnitte);
    }
    return schnitte;
}

// A deck is only as good as its frequencies: one that names none somewhere
// (an FR card of 0, -28, 1e999 or of steps that overflow) says nothing sure.
bool allFrequencies(const std::vector<DeckTable>& deck)
{
    return std::all_of(deck.begin(), deck.end(), [](const DeckTable& d) { return d.mhz.has_value(); });
}

std::size_t deckRows(const std::vector<DeckTable>& deck)
{
    std::size_t n = 0;
    for (const DeckTable& d : deck)
        n += std::size_t(d.nth) * std::size_t(d.nph);
    return n;
}

ReadStatus readEnginePlot(ReadLines& zeilen, const std::vector<DeckTable>* deck, PatternRun& run)
{
    std::vector<std::pair<float, float>> z;
    std::string_view line;
    for (;;) {
        const auto st = zeilen.nextLine(line);
        if (st == LineReader::Status::End)
            break;
        if (st != LineReader::Status::Line)
            return statusOf(st);
        if (!hatZeichen(line))
            continue;
        const auto [winkel, gewinn] = firstTwoFields(line);
        if (!hasLeadingNumber(winkel) || !hasLeadingNumber(gewinn))
            return ReadStatus::NoPattern;
        z.emplace_back(wert(winkel), wert(gewinn));
        if (!std::isfinite(z.back().first) || !std::isfinite(z.back().second))
            return ReadStatus::NoPattern;
    }
    const bool trusted = deck && allFrequencies(*deck);
    const bool mitDeck = trusted && !deck->empty() && deckRows(*deck) == z.size();
    const ReadStatus st = fromCuts(mitDeck ? cutsWithDeck(z, *deck) : cutsWithoutDeck(z), run);
    run.engine = QStringLiteral("nec2c-Plotdatei");
    run.deckSetAside = deck && !trusted;
    return st;
}

}  // namespace

bool isListing(const QString& pfad) { return pfad.right(3) == QLatin1String("out"); }

ReadStatus readRun(const QString& pfad, LineReader& lines, Muster muster, const std::vector<DeckTable>* deck,
                     PatternRun& run, std::optional<Polarisation> komponente)
{
    run = {};
    ReadLines zeilen(lines);
    if (isListing(pfad))
        return readListing(muster, zeilen, run, komponente);
    bool engine = false;
    if (const auto st = zeilen.peekLayout(engine); st != LineReader::Status::Line)
        return statusOf(st);
    if (isMsiFile(pfad, zeilen.peeked())) {
        const ReadStatus st = readMsi(zeilen, run);
        run.engine = QStringLiteral("MSI/Planet");
        return st;
    }
    if (engine)
        return readEnginePlot(zeilen, deck, run);
    if (istKarte(zeilen.peeked()))
        return ReadStatus::NotListing;
    run.engine = QStringLiteral("NEC81");
    return readNec81(muster, zeilen, false, run);
}

namespace {

ReadStatus readFirstFrequency(PatternStore& store, Muster muster, LineReader& lines)
{
    PatternRun run;
    const ReadStatus st = readRun(muster == Muster::Haupt ? store.DateiPfad : store.VglPfad, lines, muster, nullptr, run);
    if (st == ReadStatus::Ok)
        storeFrequency(store, run.frequencies.front(), muster);
    return st;
}

}  // namespace

ReadStatus DateiLesen(PatternStore& store, LineReader& lines) { return readFirstFrequency(store, Muster::Haupt, lines); }

ReadStatus VergleichLesen(PatternStore& store, LineReader& lines)
{
    return readFirstFrequency(store, Muster::Vergleich, lines);
}
