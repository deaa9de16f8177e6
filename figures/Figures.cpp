#include "Figures.h"

#include <algorithm>
#include <cmath>

namespace {

// One cut as the figures see it: points 0..n-1, closed to a circle or
// bounded by the ground at both ends (the horizons).
struct Cut {
    const float* g;
    int n;
    bool circular;

    // The point i steps from `from`, or -1 past an end of a bounded cut.
    int step(int from, int i) const
    {
        const int k = from + i;
        if (circular)
            return ((k % n) + n) % n;
        return k < 0 || k >= n ? -1 : k;
    }
    bool isNull(int k) const { return isNullGain(g[k]); }
};

Cut horizontalCut(const Sweep& h) { return {h.data(), 360, true}; }

Cut verticalCut(const Sweep& v, bool overGround)
{
    if (overGround)
        return {v.data(), 181, false};
    return {v.data(), 360, true};
}

// First point of the largest gain; empty for a cut of nulls alone.
std::optional<int> maximumOf(const Cut& c)
{
    std::optional<int> best;
    for (int k = 0; k < c.n; ++k)
        if (!c.isNull(k) && (!best || c.g[k] > c.g[*best]))
            best = k;
    return best;
}

// Degrees from the maximum m to where the gain first falls below the
// threshold, going in direction dir, interpolated linearly in dB. A bounded
// cut ends its lobe at the horizon. Empty when the side runs into a null
// first (no number there to fall below) or a closed cut never falls that low.
std::optional<double> edgeOffset(const Cut& c, int m, int dir, double threshold)
{
    for (int i = 1; i < c.n; ++i) {
        const int k = c.step(m, dir * i);
        if (k < 0)
            return double(i - 1);
        if (c.isNull(k))
            return std::nullopt;
        const double g = c.g[k];
        if (g < threshold) {
            const double p = c.g[c.step(m, dir * (i - 1))];
            return (i - 1) + (p - threshold) / (p - g);
        }
    }
    return std::nullopt;
}

// The -3 dB band around the maximum m: degrees below and above it.
struct Band {
    std::optional<double> below;
    std::optional<double> above;

    std::optional<double> width() const
    {
        if (!below || !above || *below + *above >= 360.0)
            return std::nullopt;
        return *below + *above;
    }
};

Band halfPowerBand(const Cut& c, int m)
{
    const double threshold = double(c.g[m]) - 3.0;
    return {edgeOffset(c, m, -1, threshold), edgeOffset(c, m, +1, threshold)};
}

// Is the point a neighbour of k lower than g? Nulls and the ends of a bounded
// cut are lower than every gain.
bool lowerThan(const Cut& c, int k, float g) { return k < 0 || c.isNull(k) || c.g[k] < g; }

// A lobe is a local maximum: a point, or a run of equal points, whose
// neighbours on both sides are lower. Returns the run's ends, or empty.
struct Run {
    int first;
    int last;  // steps from first
};

std::optional<Run> lobeAt(const Cut& c, int k)
{
    if (c.isNull(k))
        return std::nullopt;
    const float g = c.g[k];
    int back = 0;
    while (back < c.n - 1) {
        const int j = c.step(k, -(back + 1));
        if (j < 0 || c.isNull(j) || c.g[j] != g)
            break;
        ++back;
    }
    int ahead = 0;
    while (back + ahead < c.n - 1) {
        const int j = c.step(k, ahead + 1);
        if (j < 0 || c.isNull(j) || c.g[j] != g)
            break;
        ++ahead;
    }
    if (back + ahead == c.n - 1)
        return Run{c.step(k, -back), back + ahead};  // the whole circle: one lobe
    if (!lowerThan(c, c.step(k, -(back + 1)), g) || !lowerThan(c, c.step(k, ahead + 1), g))
        return std::nullopt;
    return Run{c.step(k, -back), back + ahead};
}

bool holds(const Cut& c, const Run& r, int k)
{
    for (int i = 0; i <= r.last; ++i)
        if (c.step(r.first, i) == k)
            return true;
    return false;
}

// Largest lobe other than the one holding the maximum m, relative to it.
std::optional<double> sideLobeOf(const Cut& c, int m)
{
    const auto mainLobe = lobeAt(c, m);
    std::optional<float> largest;
    for (int k = 0; k < c.n; ++k) {
        const auto lobe = lobeAt(c, k);
        if (lobe && !(mainLobe && holds(c, *mainLobe, k)) && (!largest || c.g[k] > *largest))
            largest = c.g[k];
        // The rest of a run of equal gains is the same lobe, or none: a cut of
        // one gain all round would cost its length squared.
        while (k + 1 < c.n && !c.isNull(k) && !c.isNull(k + 1) && c.g[k + 1] == c.g[k])
            ++k;
    }
    if (!largest)
        return std::nullopt;
    return double(*largest) - double(c.g[m]);
}

void addHorizontal(Figures& f, const Cut& h)
{
    const auto m = maximumOf(h);
    if (!m)
        return;
    const double forward = h.g[*m];
    f.azimuth = *m;
    const int back = h.step(*m, 180);
    if (!h.isNull(back))
        f.frontToBack = forward - h.g[back];
    std::optional<double> rear;
    for (int i = 90; i <= 270; ++i) {
        const int k = h.step(*m, i);
        if (!h.isNull(k))
            rear = std::max(rear.value_or(h.g[k]), double(h.g[k]));
    }
    if (rear)
        f.frontToRear = forward - *rear;
    f.beamwidthH = halfPowerBand(h, *m).width();
    f.sideLobeH = sideLobeOf(h, *m);
}

void addVertical(Figures& f, const Cut& v, bool overGround)
{
    const auto m = maximumOf(v);
    if (!m)
        return;
    if (overGround)
        f.takeOff = *m;
    const Band band = halfPowerBand(v, *m);
    f.beamwidthV = band.width();
    if (overGround && band.below)
        f.lowerElevation = *m - *band.below;
    if (overGround && band.above)
        f.upperElevation = *m + *band.above;
    f.sideLobeV = sideLobeOf(v, *m);
}

std::optional<double> largestGain(const std::optional<Cut>& c)
{
    if (!c)
        return std::nullopt;
    const auto m = maximumOf(*c);
    if (!m)
        return std::nullopt;
    return double(c->g[*m]);
}

// Is forward (the H maximum) on the far side of the V plane, more than 90
// degrees from its azimuth?
bool forwardBehind(const std::optional<int>& forward, const std::optional<double>& vAzimuth)
{
    if (!forward || !vAzimuth)
        return false;
    const double d = std::fmod(std::abs(*forward - *vAzimuth), 360.0);
    return std::min(d, 360 - d) > 90;
}

}  // namespace

FigureCuts figureCuts(bool hasH, const Sweep& h, bool hasV, const Sweep& v, bool overGround)
{
    FigureCuts cuts;
    if (hasH)
        cuts.h = h;
    if (hasV)
        cuts.v = v;
    cuts.overGround = overGround;
    return cuts;
}

Figures figuresOf(const FigureCuts& cuts)
{
    Figures f;
    std::optional<Cut> h;
    std::optional<Cut> v;
    if (cuts.h)
        h = horizontalCut(*cuts.h);
    if (cuts.v)
        v = verticalCut(*cuts.v, cuts.overGround);
    if (h)
        addHorizontal(f, *h);
    Sweep umgekehrt{};
    if (v && cuts.overGround && forwardBehind(f.azimuth, cuts.vAzimuth)) {
        for (int e = 0; e <= 180; ++e)
            umgekehrt[std::size_t(e)] = (*cuts.v)[std::size_t(180 - e)];
        v = verticalCut(umgekehrt, true);
    }
    if (v)
        addVertical(f, *v, cuts.overGround);
    const auto gh = largestGain(h);
    const auto gv = largestGain(v);
    if (gh || gv) {
        f.maxGainDbi = std::max(gh.value_or(*gv), gv.value_or(*gh));
        f.maxGainDbd = *f.maxGainDbi - dBdVersatz;
    }
    return f;
}
