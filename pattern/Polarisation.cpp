#include "Polarisation.h"

#include <algorithm>
#include <complex>

namespace {

constexpr double grad = M_PI / 180.0;
constexpr float nullWert = -999.99f;

std::complex<double> zeiger(float betrag, float phase) { return std::polar(double(betrag), phase * grad); }

// The circular parts of the field: E(theta) + j E(phi) is right-hand for the
// engine's time factor exp(j omega t), E(theta) - j E(phi) left-hand (each
// over sqrt 2, left out here as only their ratio to the total counts).
std::pair<double, double> kreisAnteile(const Feld& f)
{
    const std::complex<double> et = zeiger(f.thetaBetrag, f.thetaPhase);
    const std::complex<double> jep = std::complex<double>(0, 1) * zeiger(f.phiBetrag, f.phiPhase);
    return {std::norm(et + jep) / 2, std::norm(et - jep) / 2};
}

struct Name {
    Polarisation p;
    const char* name;
};

constexpr Name namen[] = {{Polarisation::Total, "total"},
                          {Polarisation::Vertikal, "vertical"},
                          {Polarisation::Horizontal, "horizontal"},
                          {Polarisation::Rechts, "rhcp"},
                          {Polarisation::Links, "lhcp"}};

}  // namespace

bool feldBrauchbar(const Feld& f)
{
    const auto phase = [](float p) { return std::isfinite(p) && std::abs(p) <= 360; };
    const auto betrag = [](float b) { return std::isfinite(b) && b >= 0; };
    return betrag(f.thetaBetrag) && betrag(f.phiBetrag) && phase(f.thetaPhase) && phase(f.phiPhase)
           && (f.thetaBetrag > 0 || f.phiBetrag > 0);
}

std::optional<double> componentShare(const Feld& f, Polarisation p)
{
    if (!feldBrauchbar(f))
        return std::nullopt;
    const double t = double(f.thetaBetrag) * f.thetaBetrag;
    const double h = double(f.phiBetrag) * f.phiBetrag;
    const double ganz = t + h;
    if (!(ganz > 0) || !std::isfinite(ganz))
        return std::nullopt;
    switch (p) {
    case Polarisation::Total: return 1.0;
    case Polarisation::Vertikal: return t / ganz;
    case Polarisation::Horizontal: return h / ganz;
    case Polarisation::Rechts: return std::clamp(kreisAnteile(f).first / ganz, 0.0, 1.0);
    case Polarisation::Links: return std::clamp(kreisAnteile(f).second / ganz, 0.0, 1.0);
    }
    return std::nullopt;
}

float componentGain(float totalDbi, const Feld& f, Polarisation p)
{
    if (!(totalDbi > -999.0f))
        return nullWert;
    const auto anteil = componentShare(f, p);
    if (!anteil || !(*anteil > 0))
        return nullWert;
    const double g = totalDbi + 10 * std::log10(*anteil);
    return g > -999.0 ? float(g) : nullWert;
}

Ellipse ellipseOf(const Feld& f)
{
    if (!feldBrauchbar(f))
        return {};
    const auto [r, l] = kreisAnteile(f);
    // Major and minor half axes are |E_R| + |E_L| and ||E_R| - |E_L||.
    const double er = std::sqrt(r);
    const double el = std::sqrt(l);
    const double gross = er + el;
    const double klein = std::abs(er - el);
    if (!(gross > 0))
        return {};
    if (klein / gross < 1e-5)
        return {NAN, Drehsinn::Linear};
    return {float(20 * std::log10(gross / klein)), er > el ? Drehsinn::Rechts : Drehsinn::Links};
}

const char* polarisationName(Polarisation p)
{
    for (const Name& n : namen)
        if (n.p == p)
            return n.name;
    return "total";
}

std::optional<Polarisation> polarisationNamed(std::string_view name)
{
    for (const Name& n : namen)
        if (name == n.name)
            return n.p;
    return std::nullopt;
}

const char* senseName(Drehsinn s)
{
    switch (s) {
    case Drehsinn::Rechts: return "right";
    case Drehsinn::Links: return "left";
    case Drehsinn::Linear: return "linear";
    case Drehsinn::Keiner: break;
    }
    return "";
}
