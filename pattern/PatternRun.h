#pragma once

#include "Grid.h"
#include "FeedImpedance.h"
#include "PatternStore.h"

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

// The two sweeps of one frequency, indexed by whole degree 0 to 360, nulls as
// nullGewinn, completed and turned exactly as the store holds them after a load.
struct FrequencyPattern {
    QString name;                  // "14.150 MHz", or "1", "2" for a plot file without its deck
    std::optional<double> mhz;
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
    // Every source of that block in the listing's order; impedance is the first one's unless another is chosen.
    std::vector<SourceImpedance> sources;
    std::optional<SourceImpedance> source;  // the one impedance is of, when the listing names it
};

// Everything a file holds: its frequencies in the order the file gives them,
// and every table found.
struct PatternRun {
    std::vector<FrequencyPattern> frequencies;
    std::vector<TableInfo> tables;
    bool deckSetAside = false;  // the deck beside a plot file named no frequency somewhere: read without it
    // Frequencies of an engine listing with input parameters but no pattern
    // table (an XQ card), by frequency: only the frequency response shows them.
    std::vector<FrequencyPattern> impedanceOnly;
};

// Put one frequency of a run into the main or comparison pattern of the store,
// with Punkte, Bodenflag and the maximum as that pattern's reader sets them.
void storeFrequency(PatternStore& store, const FrequencyPattern& f, Muster muster);

// The frequency of a run nearest to mhz (the first one when none has a value).
int nearestFrequency(const PatternRun& run, double mhz);

// The index of the frequency with this name, or -1.
int frequencyNamed(const PatternRun& run, const QString& name);

// "Azimut", "Vertikal (Boden)", "Vertikal (frei)", "3D".
QString cutKindName(CutKind art);
