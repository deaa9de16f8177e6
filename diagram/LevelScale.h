#pragma once

#include <QString>

#include <optional>
#include <vector>

// How far from the centre (polar) or above the angle axis (cartesian) a level
// below the pattern's maximum lies, as a share of the 0 dB ring. Grid, traces,
// ring labels and cursor readout all go through these functions, so rings and
// trace always agree.
struct LevelScale {
    enum class Art { dB, Arrl, LinearPower, LinearField, Log };
    Art art = Art::dB;
    int bereich = 40;  // log: the level at the centre is -bereich dB

    bool operator==(const LevelScale&) const = default;
};

constexpr int kleinsterLogBereich = 5;
constexpr int groessterLogBereich = 100;

// Share of the 0 dB ring at which a level of pegel dB lies (0 at the centre).
double scaleShare(const LevelScale& s, double pegel);
// The way back, for the cursor readout: the level at that share.
double scaleLevel(const LevelScale& s, double anteil);
// Radius in pixels on a scale whose 0 dB ring has that radius; on the dB scale
// exactly the radius it has always had.
double scaleRadius(const LevelScale& s, double radius, double pegel);
// The rings of a scale other than dB, in dB from 0 down, each one labelled.
std::vector<int> scaleRings(const LevelScale& s);

// "dB", "arrl", "linear-power", "linear-field" or "log:N" with N from 5 to 100.
std::optional<LevelScale> scaleNamed(const QString& name);
QString scaleName(const LevelScale& s);
