#include "Grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float toleranz = 0.001f;
constexpr float nullWert = -999.99f;
// No antenna has this gain: a row that claims more is damaged.
constexpr float groessterGewinn = 300.0f;

bool istNull(float g) { return g <= -999.0f; }

// Comparisons with NaN are false, so a row with NaN in any field is refused too. The gain has no
// lower limit, because nulls must pass.
bool gesund(const TableRow& r) { return std::abs(r.theta) <= 360 && std::abs(r.phi) <= 720 && r.gain <= groessterGewinn; }

// The angle on 0..360.
double kreis(double a)
{
    // fmod keeps the sign of its first argument: -30 stays -30 and becomes 330 in the next step.
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360 : a;
}

double abstand(double a, double b)
{
    // The shorter way round counts: 350 and 10 differ by 340, which gives 20.
    const double d = std::abs(kreis(a) - kreis(b));
    return std::min(d, 360 - d);
}

// The direction (theta, phi) with theta on 0..180 and phi on 0..360.
std::pair<double, double> gefaltet(double theta, double phi)
{
    double t = kreis(theta);
    if (t > 180) {
        // Beyond 180 the direction lies on the opposite azimuth: theta -30, phi 0 becomes theta
        // 330 and then theta 30, phi 180.
        t = 360 - t;
        phi += 180;
    }
    return {t, kreis(phi)};
}

// Ascending, each value compared with the last one kept: 30 and 30.0005 leave just 30.
std::vector<float> verschiedene(std::vector<float> werte)
{
    std::sort(werte.begin(), werte.end());
    std::vector<float> v;
    for (float w : werte)
        if (v.empty() || w - v.back() > toleranz)
            v.push_back(w);
    return v;
}

// w must be one of the values that verschiedene merged. The search starts toleranz lower, so
// 30.0005 still finds the 30 kept for it.
std::size_t indexIn(const std::vector<float>& werte, float w)
{
    return std::size_t(std::lower_bound(werte.begin(), werte.end(), w - toleranz) - werte.begin());
}

// The widest gap between neighbours; werte must ascend. The sweeps interpolate across gaps up to
// this width, so an unevenly spaced axis does not by itself leave nulls.
float groessterSchritt(const std::vector<float>& werte)
{
    float s = 0;
    for (std::size_t k = 1; k < werte.size(); ++k)
        s = std::max(s, werte[k] - werte[k - 1]);
    return s;
}

using Punkte = std::vector<std::pair<double, float>>;  // position on the sweep, gain

// Sorted by position; of two at one position the first counts.
void ordnen(Punkte& p)
{
    // The sort must be stable: callers append the points that take precedence first, and the loop
    // below keeps the first of each group.
    std::stable_sort(p.begin(), p.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t n = 0;
    for (std::size_t k = 0; k < p.size(); ++k)
        if (n == 0 || p[k].first - p[n - 1].first > toleranz)
            p[n++] = p[k];
    p.resize(n);
}

// The points on whole degrees, linearly in dB between two neighbours at most
// one grid step apart; a degree next to a null, or in a wider gap, is a null.
void aufGanzeGrade(const Punkte& p, float schritt, Sweep& g)
{
    g.fill(nullWert);
    for (std::size_t k = 0; k + 1 < p.size(); ++k) {
        const auto [a, ga] = p[k];
        const auto [b, gb] = p[k + 1];
        if (b - a > schritt + toleranz)
            continue;
        // The limits keep the index within 0..360; the closing point of a ring may lie beyond 360.
        const double lo = std::max(0.0, std::ceil(a - toleranz));
        const double hi = std::min(360.0, std::floor(b + toleranz));
        // 10 dB at 0 and 5 dB at 5 give 8 dB at degree 2. Degrees on an end point are left to the
        // loop below, so a given gain survives beside a null.
        for (double d = lo; d <= hi; ++d)
            if (std::abs(d - a) > toleranz && std::abs(d - b) > toleranz)
                g[std::size_t(d)] = istNull(ga) || istNull(gb) ? nullWert : float(ga + (double(gb) - ga) * (d - a) / (b - a));
    }
    for (const auto& [lage, gewinn] : p) {
        const double r = std::round(lage);
        if (std::abs(lage - r) <= toleranz && r >= 0 && r <= 360)
            g[std::size_t(r)] = gewinn;
    }
}

bool keinGewinnUnterDemHorizont(const Grid& g)
{
    for (std::size_t j = 0; j < g.phi.size(); ++j)
        for (std::size_t i = 0; i < g.theta.size(); ++i)
            if (!istNull(g.at(i, j)) && gefaltet(g.theta[i], g.phi[j]).first > 90 + toleranz)
                return false;
    return true;
}

// Ascending. Thetas -60 and 60 share elevation 30 and become one entry, so a step leads to a
// different elevation.
std::vector<double> ringHoehen(const Grid& g)
{
    std::vector<double> e;
    for (std::size_t i = 0; i < g.theta.size(); ++i)
        e.push_back(ringElevation(g, i));
    std::sort(e.begin(), e.end());
    e.erase(std::unique(e.begin(), e.end(), [](double a, double b) { return b - a <= toleranz; }), e.end());
    return e;
}

// Ascending azimuths. Phi 360 folds to 0, so phis 0, 90, 180, 270 and 360 give four planes and a
// turn does not stop twice at one.
std::vector<double> ebenen(const Grid& g)
{
    std::vector<double> a;
    for (float p : g.phi)
        a.push_back(kreis(p));
    std::sort(a.begin(), a.end());
    a.erase(std::unique(a.begin(), a.end(), [](double x, double y) { return y - x <= toleranz; }), a.end());
    if (a.size() > 1 && 360 - a.back() <= toleranz)
        a.pop_back();
    return a;
}

// The first of the values nearest to w, round the circle when rund.
std::size_t naechster(const std::vector<double>& werte, double w, bool rund)
{
    const auto weit = [w, rund](double v) { return rund ? abstand(v, w) : std::abs(v - w); };
    std::size_t beste = 0;
    for (std::size_t k = 1; k < werte.size(); ++k)
        if (weit(werte[k]) < weit(werte[beste]))
            beste = k;
    return beste;
}

GridPoint groessterPunkt(const Grid& g)
{
    // Starts at nullWert, so the first gain that is no null replaces it.
    GridPoint best{0, 0, nullWert};
    for (std::size_t j = 0; j < g.phi.size(); ++j)
        for (std::size_t i = 0; i < g.theta.size(); ++i) {
            const float v = g.at(i, j);
            if (istNull(v))
                continue;
            const auto [t, p] = gefaltet(g.theta[i], g.phi[j]);
            const bool gleich = v == best.gain;
            if (v > best.gain || (gleich && p < best.phi - toleranz)
                || (gleich && std::abs(p - best.phi) <= toleranz && t > best.theta + toleranz))
                best = {t, p, v};
        }
    return best;
}

}  // namespace

std::optional<Grid> gridOf(const std::vector<TableRow>& rows, std::optional<bool> ground,
                           const std::vector<Ellipse>* ellipsen)
{
    std::vector<float> th;
    std::vector<float> ph;
    for (const TableRow& r : rows)
        if (gesund(r)) {
            th.push_back(r.theta);
            ph.push_back(r.phi);
        }
    Grid g;
    g.theta = verschiedene(std::move(th));
    g.phi = verschiedene(std::move(ph));
    const std::size_t paare = g.theta.size() * g.phi.size();
    if (g.theta.size() < 2 || g.phi.size() < 2 || paare > 4 * rows.size() + 64)
        return std::nullopt;
    g.gain.assign(paare, NAN);
    if (ellipsen)
        g.ellipse.assign(paare, Ellipse{});
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const TableRow& r = rows[k];
        if (!gesund(r))
            continue;
        const std::size_t zelle = indexIn(g.phi, r.phi) * g.theta.size() + indexIn(g.theta, r.theta);
        if (std::isnan(g.gain[zelle])) {
            g.gain[zelle] = istNull(r.gain) ? nullWert : r.gain;
            if (ellipsen)
                g.ellipse[zelle] = (*ellipsen)[k];
        }
    }
    bool einGewinn = false;
    for (float& zelle : g.gain) {
        if (std::isnan(zelle))
            zelle = nullWert;
        einGewinn = einGewinn || !istNull(zelle);
    }
    if (!einGewinn)
        return std::nullopt;
    g.thetaStep = groessterSchritt(g.theta);
    g.phiStep = groessterSchritt(g.phi);
    g.overGround = ground ? *ground : keinGewinnUnterDemHorizont(g);
    g.maximum = groessterPunkt(g);
    return g;
}


double ringElevation(const Grid& g, std::size_t ring) { return 90 - gefaltet(g.theta[ring], 0).first; }

std::size_t nearestRing(const Grid& g, double elevation)
{
    std::size_t beste = 0;
    for (std::size_t i = 1; i < g.theta.size(); ++i)
        if (std::abs(ringElevation(g, i) - elevation) < std::abs(ringElevation(g, beste) - elevation))
            beste = i;
    return beste;
}

double nearestPlane(const Grid& g, double azimuth)
{
    const std::vector<double> a = ebenen(g);
    return a[naechster(a, azimuth, true)];
}

double steppedRing(const Grid& g, double elevation, int step)
{
    const std::vector<double> e = ringHoehen(g);
    // Signed, because the first entry with step -1 gives -1, which the clamp brings back to 0.
    const long k = long(naechster(e, elevation, false)) + step;
    return e[std::size_t(std::clamp(k, 0L, long(e.size()) - 1))];
}

double turnedPlane(const Grid& g, double azimuth, int step)
{
    const std::vector<double> a = ebenen(g);
    const long n = long(a.size());
    // The remainder of a negative number is negative, so n is added: from plane 0 of 4, step -1
    // gives -1, then 3.
    return a[std::size_t(((long(naechster(a, azimuth, true)) + step) % n + n) % n)];
}

void ringSweep(const Grid& g, std::size_t ring, Sweep& sweep)
{
    // Theta and -theta (or 360 - theta) are one ring, each half of it in its own rows.
    std::vector<std::size_t> reihen{ring};
    // The given ring stays first in reihen, which gives its gains precedence in ordnen.
    for (std::size_t i = 0; i < g.theta.size(); ++i)
        if (i != ring && std::abs(ringElevation(g, i) - ringElevation(g, ring)) <= toleranz)
            reihen.push_back(i);
    Punkte p;
    p.reserve(reihen.size() * g.phi.size() + 1);
    for (std::size_t i : reihen)
        for (std::size_t j = 0; j < g.phi.size(); ++j)
            p.emplace_back(gefaltet(g.theta[i], g.phi[j]).second, g.at(i, j));
    ordnen(p);
    // A ring round the whole horizon closes on itself.
    if (p.front().first + 360 - p.back().first <= g.phiStep + toleranz)
        p.emplace_back(p.front().first + 360, p.front().second);
    // With phis 0 to 350 by 10, the added copy at 360 fills degrees 351 to 359 and gives 360 the
    // gain of 0.
    aufGanzeGrade(p, g.phiStep, sweep);
}

// azimuth must match a plane of the grid within toleranz, as nearestPlane returns it; otherwise no
// point is found and the sweep holds nulls.
void planeSweep(const Grid& g, double azimuth, Sweep& sweep)
{
    const double vorne = kreis(azimuth);
    const double hinten = kreis(azimuth + 180);
    Punkte p;
    for (std::size_t j = 0; j < g.phi.size(); ++j)
        for (std::size_t i = 0; i < g.theta.size(); ++i) {
            const auto [t, phi] = gefaltet(g.theta[i], g.phi[j]);
            // For azimuth 0 over ground, theta 30 at phi 0 lies at 60 and theta 30 at phi 180 at
            // 120; in free space they lie at 30 and 330.
            double lage = 0;
            if (abstand(phi, vorne) <= toleranz)
                lage = g.overGround ? 90 - t : t;
            else if (abstand(phi, hinten) <= toleranz)
                lage = g.overGround ? 90 + t : 360 - t;
            else
                continue;
            // Over ground, directions below the horizon fall outside 0..180 and are dropped.
            if (!g.overGround || (lage >= -toleranz && lage <= 180 + toleranz))
                p.emplace_back(lage, g.at(i, j));
        }
    ordnen(p);
    aufGanzeGrade(p, g.thetaStep, sweep);
    if (g.overGround)
        for (int k = 0; k <= 180; ++k)
            sweep[std::size_t(360 - k)] = sweep[std::size_t(k)];
}

namespace {

// The index of the value within toleranz of w, or none.
std::optional<std::size_t> genau(const std::vector<float>& werte, double w)
{
    const std::size_t k = indexIn(werte, float(w));
    if (k < werte.size() && std::abs(werte[k] - w) <= toleranz)
        return k;
    return std::nullopt;
}

}  // namespace

Ellipse ellipseAt(const Grid& g, double theta, double phi)
{
    if (g.ellipse.empty())
        return {};
    // A direction may be held as (theta, phi), (theta, phi - 360) or (-theta, phi + 180).
    const double gedreht = kreis(phi + 180);
    const std::pair<double, double> formen[] = {{theta, phi}, {theta, phi - 360}, {theta, phi + 360},
                                                 {-theta, gedreht}, {-theta, gedreht - 360}, {360 - theta, gedreht}};
    for (const auto& [t, p] : formen) {
        const auto i = genau(g.theta, t);
        const auto j = genau(g.phi, p);
        if (i && j)
            return g.ellipse[*j * g.theta.size() + *i];
    }
    return {};
}

void ringEllipses(const Grid& g, std::size_t ring, std::array<Ellipse, 361>& e)
{
    const double theta = gefaltet(g.theta[ring], 0).first;
    for (int d = 0; d <= 360; ++d)
        e[std::size_t(d)] = ellipseAt(g, theta, d);
}

void planeEllipses(const Grid& g, double azimuth, std::array<Ellipse, 361>& e)
{
    const double vorne = kreis(azimuth);
    const double hinten = kreis(azimuth + 180);
    for (int d = 0; d <= 360; ++d) {
        if (g.overGround) {
            const int k = d <= 180 ? d : 360 - d;
            e[std::size_t(d)] = k <= 90 ? ellipseAt(g, 90 - k, vorne) : ellipseAt(g, k - 90, hinten);
        } else {
            e[std::size_t(d)] = d <= 180 ? ellipseAt(g, d, vorne) : ellipseAt(g, 360 - d, hinten);
        }
    }
}
