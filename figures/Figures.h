#pragma once

#include "DbdOffset.h"
#include "PatternStore.h"
#include "StatedFigures.h"
#include "Polarisation.h"

#include <optional>

// The engine writes -999.99 for no field; anything this low is no gain.
constexpr float figuresNull = -999.0f;

inline bool isNullGain(float g) { return !(g > figuresNull); }

// The cuts of one file at one frequency, by whole degree.
// h: gain over azimuth 0..360. v: in free space gain over theta 0..360; over
// ground gain over elevation from the forward horizon (0..90 forward, 90..180
// over the zenith to the back horizon), the rest a mirror image for drawing.
struct FigureCuts {
    std::optional<Sweep> h;
    std::optional<Sweep> v;
    bool overGround = false;
    // The azimuth of the V plane, when known: over ground, a forward on its
    // far side reads the V cut from the other horizon.
    std::optional<double> vAzimuth;
};

// What antenna builders read off a pattern. Gains in dBi, ratios in dB,
// angles in degrees. Empty where the cuts cannot give the figure.
struct Figures {
    std::optional<double> maxGainDbi;
    std::optional<double> maxGainDbd;
    std::optional<int> azimuth;         // direction of the H maximum: "forward"
    std::optional<int> bearing;         // the same as a compass bearing
    std::optional<int> takeOff;         // over ground: elevation of the V maximum
    std::optional<double> frontToBack;  // forward minus 180 deg away, H cut
    std::optional<double> frontToRear;  // forward minus the largest of the rear half
    std::optional<double> beamwidthH;
    std::optional<double> beamwidthV;
    std::optional<double> lowerElevation;  // over ground: the V cut's -3 dB band
    std::optional<double> upperElevation;
    std::optional<double> sideLobeH;  // largest side lobe minus the main lobe (<= 0)
    std::optional<double> sideLobeV;
    std::optional<double> hCutElevation;  // where the cuts lie, when known
    std::optional<double> vCutAzimuth;
    // From the feed point, not the cuts (Swr.h): in ohms, and the SWR against swrZ0.
    std::optional<double> impedanceR;
    std::optional<double> impedanceX;
    std::optional<double> swr;
    std::optional<double> swrZ0;
    // What a planning-tool pattern file states of itself, beside the above.
    StatedFigures stated;
    // The component the gains are of, and its ellipse where it is largest
    // (none where the file has no field columns or the wave is linear there).
    Polarisation polarisation = Polarisation::Total;
    std::optional<double> axialRatioDb;
    Drehsinn sense = Drehsinn::Keiner;
    std::optional<double> sourceTag;  // the source the impedance is of, when the listing names it
    std::optional<double> sourceSegment;
    // The listing's environment, from 1, where it runs the frequency over more than one.
    std::optional<double> ground;

    bool operator==(const Figures&) const = default;
};

// The cuts of a pattern: the sweeps it holds, the others left out.
FigureCuts figureCuts(bool hasH, const Sweep& h, bool hasV, const Sweep& v, bool overGround);

Figures figuresOf(const FigureCuts& cuts);
