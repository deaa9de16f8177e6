#pragma once

#include "Polarisation.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// One sweep of a pattern: index 0 to 360, never resized.
using Sweep = std::array<float, 361>;

// How the beamwidth captions measure the main pattern.
enum class Breitenregel {
    Index0,  // from index 0 against the file's maximum: NEC81 files, whose lobe points to 0 deg
    Keule,   // round each cut's own maximum, as the figures do: files read as engine output
};

// The one data model: main pattern, comparison pattern and the scalars the
// drawing shares. Members keep the names and widths the program has always used.
struct PatternStore {
    std::int16_t Bodenflag = 0;
    QString DateiPfad;
    QString VglPfad;
    std::int16_t Punkte = 0;
    Sweep GewinnH{};
    Sweep GewinnV{};
    Sweep WinkelH{};
    Sweep WinkelV{};
    Sweep VglGewinnH{};
    Sweep VglGewinnV{};
    Sweep VglWinkelH{};
    Sweep VglWinkelV{};
    float MaxGewinn = 0;
    float BreiteH = 0;
    float BreiteV = 0;
    float Radius = 0;
    std::optional<float> VglMaxGewinn;  // unset until a comparison read stored one
    double MitteX = 0;
    double MitteY = 0;
    double Speichenwinkel = 0;
    // Which sweeps the file of each pattern holds; one it lacks is not drawn.
    bool HatH = true;
    bool HatV = true;
    bool VglHatH = true;
    bool VglHatV = true;
    // The rule of the main pattern's file, and whether its V sweep is a cut
    // over ground; Bodenflag is the last read's, which may be the comparison's.
    Breitenregel Regel = Breitenregel::Index0;
    bool HauptBoden = false;
    // The component the gains of each pattern are of.
    Polarisation Komponente = Polarisation::Total;
    Polarisation VglKomponente = Polarisation::Total;

    float vglMaxGewinn() const { return VglMaxGewinn.value_or(0.0f); }

    bool operator==(const PatternStore&) const = default;
};

// Which of the two patterns a reader or completion works on.
enum class Muster { Haupt, Vergleich };

struct SweepPair {
    Sweep& WinkelH;
    Sweep& GewinnH;
    Sweep& WinkelV;
    Sweep& GewinnV;
};

inline SweepPair sweepsOf(PatternStore& s, Muster m)
{
    if (m == Muster::Haupt)
        return {s.WinkelH, s.GewinnH, s.WinkelV, s.GewinnV};
    return {s.VglWinkelH, s.VglGewinnH, s.VglWinkelV, s.VglGewinnV};
}
