#include "Polarisation.h"

#include <algorithm>

namespace {

constexpr double grad = M_PI / 180.0;
constexpr float nullWert = -999.99f;

// The powers of the field's circular parts: |E(theta) + j E(phi)|^2 / 2 is
// right-hand for the engine's time factor exp(j omega t), |E(theta) - j E(phi)|^2 / 2
// left-hand; expanded, P/2 +- |E(theta)| |E(phi)| sin(phase(theta) - phase(phi)).
std::pair<double, double> kreisAnteile(const Feld& f)
{
    const double t = f.thetaBetrag;
    const double h = f.phiBetrag;
    const double halb = (t * t + h * h) / 2;
    // In float: a sine good to 1e-7 is plenty for a gain, and every row of a large table takes one.
    const double kreuz = t * h * double(std::sin(float((double(f.thetaPhase) - f.phiPhase) * grad)));
    return {std::max(0.0, halb + kreuz), std::max(0.0, halb - kreuz)};
}

double anteil(double t, double h, const std::pair<double, double>& rl, Polarisation p)
{
    switch (p) {
    case Polarisation::Total: return 1.0;
    case Polarisation::Vertikal: return t / (t + h);
    case Polarisation::Horizontal: return h / (t + h);
    case Polarisation::Rechts: return std::clamp(rl.first / (t + h), 0.0, 1.0);
    case Polarisation::Links: return std::clamp(rl.second / (t + h), 0.0, 1.0);
    }
    return 0;
}

Ellipse ellipseAus(const std::pair<double, double>& rl)
{
    // Major and minor half axes are |E_R| + |E_L| and ||E_R| - |E_L||; their
    // ratio is |R - L| / (sqrt R + sqrt L)^2 of the powers R and L.
    const auto [r, l] = rl;
    const double summe = r + l + 2 * std::sqrt(r * l);
    if (!(summe > 0))
        return {};
    const double v = std::abs(r - l) / summe;
    if (v < 1e-5)
        return {0.0f};
    return {float(r > l ? v : -v)};
}

float gewinn(float totalDbi, std::optional<double> anteil)
{
    if (!(totalDbi > -999.0f) || !anteil || !(*anteil > 0))
        return nullWert;
    const double g = totalDbi + 10 * double(std::log10(float(*anteil)));
    return g > -999.0 ? float(g) : nullWert;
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
    if (!(t + h > 0) || !std::isfinite(t + h))
        return std::nullopt;
    return anteil(t, h, kreisAnteile(f), p);
}

float componentGain(float totalDbi, const Feld& f, Polarisation p) { return gewinn(totalDbi, componentShare(f, p)); }

float componentGain(float totalDbi, const Feld& f, Polarisation p, Ellipse& e)
{
    e = {};
    const double t = double(f.thetaBetrag) * f.thetaBetrag;
    const double h = double(f.phiBetrag) * f.phiBetrag;
    if (!feldBrauchbar(f) || !(t + h > 0) || !std::isfinite(t + h))
        return gewinn(totalDbi, std::nullopt);
    const auto rl = kreisAnteile(f);
    e = ellipseAus(rl);
    return gewinn(totalDbi, anteil(t, h, rl, p));
}

Ellipse ellipseOf(const Feld& f)
{
    const double t = double(f.thetaBetrag) * f.thetaBetrag;
    const double h = double(f.phiBetrag) * f.phiBetrag;
    if (!feldBrauchbar(f) || !(t + h > 0) || !std::isfinite(t + h))
        return {};
    return ellipseAus(kreisAnteile(f));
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
