#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

// Which part of the field a gain is of: the whole, its theta component
// (vertical), its phi component (horizontal), or its right- or left-hand
// circular part. The components' powers add up to the total.
enum class Polarisation : std::uint8_t { Total, Vertikal, Horizontal, Rechts, Links };

// The turning of the field's ellipse as a listing's SENSE column gives it:
// right-hand is clockwise seen from behind the wave (IEEE); Keiner where the
// direction has no field columns or no field.
enum class Drehsinn : std::uint8_t { Keiner, Rechts, Links, Linear };

// The field of one direction as the listing prints it: E(theta) and E(phi),
// magnitude (V/m) and phase (degrees).
struct Feld {
    float thetaBetrag = 0;
    float thetaPhase = 0;
    float phiBetrag = 0;
    float phiPhase = 0;
};

// The polarisation ellipse of a direction: axial ratio in dB (major over minor
// axis, 0 for circular; NaN where linear or unknown) and its sense.
struct Ellipse {
    float achsenDb = NAN;
    Drehsinn sinn = Drehsinn::Keiner;

    bool operator==(const Ellipse& o) const
    {
        return sinn == o.sinn && (achsenDb == o.achsenDb || (std::isnan(achsenDb) && std::isnan(o.achsenDb)));
    }
};

// Whether the field can be split: finite magnitudes not both zero, phases within
// one turn either way. A field that cannot gives no component.
bool feldBrauchbar(const Feld& f);

// The share of the total power the component carries, 0..1; none where the
// field cannot be split.
std::optional<double> componentShare(const Feld& f, Polarisation p);

// The component's gain in dBi from the total gain and the field; the engine's
// null (-999.99) where the total is one, the share is zero or the field unusable.
float componentGain(float totalDbi, const Feld& f, Polarisation p);

// The ellipse of the field; linear where the minor axis is below 1e-5 of the
// major one, as the listing has it.
Ellipse ellipseOf(const Feld& f);

// Circular components are given in dBic.
inline bool isCircular(Polarisation p) { return p == Polarisation::Rechts || p == Polarisation::Links; }

// The names of the command line, CSV and JSON: total, vertical, horizontal, rhcp, lhcp.
const char* polarisationName(Polarisation p);
std::optional<Polarisation> polarisationNamed(std::string_view name);

// right, left, linear; empty for Keiner.
const char* senseName(Drehsinn s);
