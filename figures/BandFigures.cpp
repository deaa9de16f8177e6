#include "BandFigures.h"

#include <algorithm>
#include <cmath>

namespace {

// A line of the impedance from one frequency to the next: R = r0 + r1 t, X = x0 + x1 t, t from 0 to 1.
struct Line {
    double f0, f1, r0, r1, x0, x1;
    double mhz(double t) const { return f0 + t * (f1 - f0); }
};

// |Γ|² = N / D with N = a t² + bN t + cN, D = a t² + bD t + cD.
struct Reflection {
    double a, bN, cN, bD, cD;
    Reflection(const Line& l, double z0)
        : a(l.r1 * l.r1 + l.x1 * l.x1), bN(2 * l.r1 * (l.r0 - z0) + 2 * l.x0 * l.x1),
          cN((l.r0 - z0) * (l.r0 - z0) + l.x0 * l.x0), bD(2 * l.r1 * (l.r0 + z0) + 2 * l.x0 * l.x1),
          cD((l.r0 + z0) * (l.r0 + z0) + l.x0 * l.x0)
    {
    }
    double gamma(double t) const
    {
        const double d = (a * t + bD) * t + cD;
        return d > 0 ? std::sqrt(std::max(0.0, (a * t + bN) * t + cN) / d) : 1;
    }
};

// The roots of p t² + q t + c strictly between 0 and 1, rising.
std::vector<double> rootsInside(double p, double q, double c)
{
    std::vector<double> roots;
    const double scale = std::max({std::abs(p), std::abs(q), std::abs(c)});
    if (scale == 0)
        return roots;
    if (std::abs(p) <= 1e-12 * scale) {
        if (q != 0)
            roots.push_back(-c / q);
    } else {
        const double disc = q * q - 4 * p * c;
        if (disc >= 0) {
            // The form that loses no digits when q² is far above 4pc.
            const double k = -0.5 * (q + std::copysign(std::sqrt(disc), q));
            roots.push_back(k / p);
            if (k != 0)
                roots.push_back(c / k);
        }
    }
    std::erase_if(roots, [](double t) { return !(t > 0 && t < 1); });
    std::sort(roots.begin(), roots.end());
    return roots;
}

double swrOf(double gamma) { return (1 + gamma) / (1 - gamma); }

// The samples as lines, a frequency without an impedance ending one stretch of them.
std::vector<std::vector<Line>> stretches(const std::vector<BandSample>& samples)
{
    std::vector<std::vector<Line>> out;
    std::vector<Line> current;
    const BandSample* last = nullptr;
    bool single = false;  // a stretch of one frequency so far
    for (const BandSample& s : samples) {
        if (!s.z) {
            if (!current.empty() || single)
                out.push_back(std::move(current));
            current.clear();
            last = nullptr;
            single = false;
            continue;
        }
        if (last)
            current.push_back({last->mhz, s.mhz, last->z->r, s.z->r - last->z->r, last->z->x, s.z->x - last->z->x});
        else
            single = true;
        last = &s;
    }
    if (!current.empty() || single)
        out.push_back(std::move(current));
    return out;
}

void addResonances(const std::vector<BandSample>& samples, BandFigures& b)
{
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const BandSample& s = samples[k];
        if (!s.z)
            continue;
        if (s.z->x == 0)
            b.resonances.push_back(s.mhz);
        const BandSample* n = k + 1 < samples.size() ? &samples[k + 1] : nullptr;
        if (n && n->z && s.z->x * n->z->x < 0)
            b.resonances.push_back(s.mhz + s.z->x / (s.z->x - n->z->x) * (n->mhz - s.mhz));
    }
}

void addMinimum(const Line& l, const Reflection& g, BandFigures& b)
{
    std::vector<double> ts = rootsInside(g.a * (g.bD - g.bN), 2 * g.a * (g.cD - g.cN), g.bN * g.cD - g.cN * g.bD);
    ts.push_back(0);
    ts.push_back(1);
    for (double t : ts) {
        const double gamma = g.gamma(t);
        if (gamma < 1 && (!b.swrMin || swrOf(gamma) < *b.swrMin)) {
            b.swrMin = swrOf(gamma);
            b.swrMinMhz = l.mhz(t);
        }
    }
}

// Where the SWR is 2 or less along one stretch: |Γ| <= 1/3, that is 9N - D <= 0.
void addBands(const std::vector<Line>& lines, double z0, BandFigures& b)
{
    bool inside = false;
    double from = 0;
    for (const Line& l : lines) {
        const Reflection g(l, z0);
        std::vector<double> ts = rootsInside(8 * g.a, 9 * g.bN - g.bD, 9 * g.cN - g.cD);
        ts.insert(ts.begin(), 0);
        ts.push_back(1);
        for (std::size_t k = 0; k + 1 < ts.size(); ++k) {
            const bool below = g.gamma((ts[k] + ts[k + 1]) / 2) <= 1.0 / 3;
            if (below && !inside)
                from = l.mhz(ts[k]);
            else if (!below && inside)
                b.bands.push_back({from, l.mhz(ts[k])});
            inside = below;
        }
    }
    if (inside && !lines.empty())
        b.bands.push_back({from, lines.back().f1});
}

}  // namespace

BandFigures bandFigures(const std::vector<BandSample>& samples, double z0)
{
    BandFigures b;
    addResonances(samples, b);
    for (const std::vector<Line>& lines : stretches(samples)) {
        for (const Line& l : lines)
            addMinimum(l, Reflection(l, z0), b);
        addBands(lines, z0, b);
    }
    // A frequency standing alone between gaps still has its SWR.
    for (const BandSample& s : samples)
        if (s.z) {
            const Line point{s.mhz, s.mhz, s.z->r, 0, s.z->x, 0};
            addMinimum(point, Reflection(point, z0), b);
        }
    std::erase_if(b.bands, [](const SwrBand& band) { return !(band.width() > 0); });
    return b;
}
