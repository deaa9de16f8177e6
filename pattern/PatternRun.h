#pragma once

#include "Grid.h"
#include "FeedImpedance.h"
#include "PatternStore.h"
#include "StatedFigures.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// What one table of a run is, seen as a cut through the pattern.
enum class CutKind {
    Azimut,         // theta fixed, phi varies: the H sweep
    VertikalGrund,  // phi fixed, theta from 90 downwards (or 0..90 in a listing over ground)
    VertikalFrei,   // phi fixed, theta from 0 upwards: free space
    Raum,           // both vary (a 3-D table) or no cut at all: passed over
};

// The engine's null gain, also where a cut does not reach.
constexpr float nullGewinn = -999.99f;

// One table of a run, for a listing of what the file holds.
struct TableInfo {
    QString frequenz;   // name of its frequency
    CutKind art = CutKind::Raum;
    std::optional<float> festerWinkel;  // theta of an azimuth cut, phi of a vertical cut
    int punkte = 0;     // rows of the table
    std::optional<float> maxGewinn;     // largest gain that is no null
    bool ausgelassen = false;  // its frequency holds nothing but nulls and is left out of the run
    std::shared_ptr<const Grid> grid;   // a 3-D table's grid
};

// The ellipse at each whole degree of the two sweeps, indexed as they are.
using EllipseSweep = std::array<Ellipse, 361>;
struct SweepEllipses {
    EllipseSweep h{};
    EllipseSweep v{};
};

// The two sweeps of one frequency, indexed by whole degree 0 to 360, nulls as
// nullGewinn, completed and turned exactly as the store holds them after a load.
struct FrequencyPattern {
    QString name;                  // "14.150 MHz", or "1", "2" for a plot file without its deck
    std::optional<double> mhz;
    // Which of the listing's environments the frequency was run over, from 1,
    // where the listing runs it over more than one ("7.000 MHz, Boden 2"); else 0.
    int boden = 0;
    bool hasH = false;
    bool hasV = false;
    bool overGround = false;       // the V sweep is a cut over ground (Bodenflag)
    bool engine = false;           // read as NEC-2 engine output, not as a NEC81 file
    std::int16_t punkte = 0;       // 181 for a half pattern, else 361
    std::optional<float> maxGewinn;  // over both sweeps and the grid; none when no gain lies above -100
    // Where the cuts lie, when known: the elevation of the H ring and the
    // azimuth of the V plane.
    std::optional<double> hElevation;
    std::optional<double> vAzimuth;
    // The 3-D table that gives the sweeps the frequency has no true cut for.
    std::shared_ptr<const Grid> grid;
    bool hFromGrid = false;
    bool vFromGrid = false;
    Sweep WinkelH{};
    Sweep GewinnH{};
    Sweep WinkelV{};
    Sweep GewinnV{};
    std::optional<FeedImpedance> impedance;  // from the listing's input parameters; none in a plot file
    // What the gains are of, whether the listing printed the field of its
    // directions, and the ellipses where a polarisation was asked of it.
    Polarisation polarisation = Polarisation::Total;
    bool felder = false;
    std::shared_ptr<const SweepEllipses> ellipsen;
    StatedFigures stated;  // what a planning-tool pattern file says of itself
    // Every source of that block in the listing's order; impedance is the first one's unless another is chosen.
    std::vector<SourceImpedance> sources;
    std::optional<SourceImpedance> source;  // the one impedance is of, when the listing names it
};

// A line of a file that a reader refused, and what is wrong with it.
struct ReadProblem {
    qint64 zeile = 0;  // from 1
    QString text;      // a German sentence
};

// Everything a file holds: its frequencies in the order the file gives them,
// and every table found.
struct PatternRun {
    std::vector<FrequencyPattern> frequencies;
    std::vector<TableInfo> tables;
    // The program that wrote the file, as --list names it: "nec2c", "NEC-4", "NEC81".
    QString engine;
    bool deckSetAside = false;  // the deck beside a plot file named no frequency somewhere: read without it
    // Frequencies of an engine listing with input parameters but no pattern
    // table (an XQ card), by frequency: only the frequency response shows them.
    std::vector<FrequencyPattern> impedanceOnly;
    // Why a file was refused, where a reader can name the line.
    std::optional<ReadProblem> problem;
};

// Put one frequency of a run into the main or comparison pattern of the store,
// with Punkte, Bodenflag and the maximum as that pattern's reader sets them.
void storeFrequency(PatternStore& store, const FrequencyPattern& f, Muster muster);

// True when some frequency of the run comes from a listing with field columns.
bool hasFieldColumns(const PatternRun& run);

// The frequency of a run nearest to mhz (the first one when none has a value).
int nearestFrequency(const PatternRun& run, double mhz);

// The index of the frequency with this name, or -1.
int frequencyNamed(const PatternRun& run, const QString& name);

// "Azimut", "Vertikal (Boden)", "Vertikal (frei)", "3D".
QString cutKindName(CutKind art);
