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

// The polarisation ellipse of a direction in four bytes, as every direction of
// a whole-sphere table keeps one: minor over major axis, positive for right-hand,
// negative for left-hand, 0 for linear, NaN for none.
struct Ellipse {
    float verhaeltnis = NAN;

    Drehsinn sinn() const
    {
        if (std::isnan(verhaeltnis))
            return Drehsinn::Keiner;
        return verhaeltnis > 0 ? Drehsinn::Rechts : verhaeltnis < 0 ? Drehsinn::Links : Drehsinn::Linear;
    }
    // Major over minor axis in dB, 0 for circular; none where linear or unknown.
    std::optional<double> achsenDb() const
    {
        if (!(verhaeltnis != 0) || std::isnan(verhaeltnis))
            return std::nullopt;
        return -20 * std::log10(std::abs(double(verhaeltnis)));
    }
    bool operator==(const Ellipse& o) const
    {
        return verhaeltnis == o.verhaeltnis || (std::isnan(verhaeltnis) && std::isnan(o.verhaeltnis));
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

// Both at once, the field's circular parts worked out once: a table row's.
float componentGain(float totalDbi, const Feld& f, Polarisation p, Ellipse& e);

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
