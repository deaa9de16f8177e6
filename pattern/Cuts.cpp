#include "Cuts.h"

#include <cmath>
#include <utility>

namespace {

constexpr float toleranz = 0.001f;

bool gleich(float a, float b) { return std::abs(a - b) <= toleranz; }

template <typename F>
bool alleGleich(const std::vector<TableRow>& rows, std::size_t von, std::size_t bis, F winkel)
{
    // Compares with the first row, not the previous one, so small steps cannot add up to a drift.
    // A range of one row counts as equal.
    for (std::size_t i = von + 1; i < bis; ++i)
        if (!gleich(winkel(rows[i]), winkel(rows[von])))
            return false;
    return true;
}

// Theta within -90..90: above the horizon, negative theta on the far side of the zenith.
bool ueberDemHorizont(const std::vector<float>& theta)
{
    for (float t : theta)
        if (!(t >= -90 - toleranz && t <= 90 + toleranz))
            return false;
    return true;
}

// Falling from 90 marks a cut over ground in any file; a listing that names
// its ground may also hold it the other way, theta rising from 0 or -90.
CutKind vertikalArt(const std::vector<float>& theta, std::optional<bool> ground)
{
    const bool vomHorizontAbwaerts = gleich(theta[0], 90) && theta[1] < theta[0];
    const bool obenUeberGrund = ground.value_or(false) && ueberDemHorizont(theta);
    return vomHorizontAbwaerts || obenUeberGrund ? CutKind::VertikalGrund : CutKind::VertikalFrei;
}

Cut vertikal(const EngineTable& t, std::size_t von, std::size_t bis)
{
    Cut c;
    c.mhz = t.mhz;
    c.nummer = t.nummer;
    c.festerWinkel = t.rows[von].phi;
    for (std::size_t i = von; i < bis; ++i) {
        c.winkel.push_back(t.rows[i].theta);
        c.gewinn.push_back(t.rows[i].gain);
    }
    if (t.ellipsen.size() == t.rows.size())
        c.ellipsen.assign(t.ellipsen.begin() + long(von), t.ellipsen.begin() + long(bis));
    c.art = vertikalArt(c.winkel, t.ground);
    return c;
}

Cut raum(const EngineTable& t)
{
    Cut c;
    c.mhz = t.mhz;
    c.nummer = t.nummer;
    for (const TableRow& r : t.rows)
        c.gewinn.push_back(r.gain);
    if (auto g = gridOf(t.rows, t.ground, t.ellipsen.size() == t.rows.size() ? &t.ellipsen : nullptr))
        c.grid = std::make_shared<const Grid>(std::move(*g));
    return c;
}

const auto theta = [](const TableRow& r) { return r.theta; };
const auto phi = [](const TableRow& r) { return r.phi; };

}  // namespace

namespace {

void schnitteAus(const EngineTable& t, std::vector<Cut>& schnitte);

}  // namespace

void cutsOfTable(const EngineTable& t, std::vector<Cut>& schnitte)
{
    const std::size_t erster = schnitte.size();
    schnitteAus(t, schnitte);
    for (std::size_t k = erster; k < schnitte.size(); ++k) {
        schnitte[k].felder = t.felder;
        schnitte[k].gesamtGewinn = t.gesamtGewinn;
    }
}

namespace {

void schnitteAus(const EngineTable& t, std::vector<Cut>& schnitte)
{
    const std::size_t n = t.rows.size();
    if (n == 0)
        return;
    if (n < 2) {
        schnitte.push_back(raum(t));
        return;
    }
    if (alleGleich(t.rows, 0, n, theta)) {
        Cut c;
        c.art = CutKind::Azimut;
        c.mhz = t.mhz;
        c.nummer = t.nummer;
        c.festerWinkel = t.rows[0].theta;
        for (const TableRow& r : t.rows) {
            c.winkel.push_back(r.phi);
            c.gewinn.push_back(r.gain);
        }
        if (t.ellipsen.size() == n)
            c.ellipsen = t.ellipsen;
        schnitte.push_back(std::move(c));
        return;
    }
    if (alleGleich(t.rows, 0, n, phi)) {
        schnitte.push_back(vertikal(t, 0, n));
        return;
    }
    // Theta varies fastest: two runs of one phi each are two vertical cuts.
    std::size_t wechsel = 1;
    while (wechsel < n && gleich(t.rows[wechsel].phi, t.rows[0].phi))
        ++wechsel;
    if (wechsel >= 2 && n - wechsel >= 2 && alleGleich(t.rows, wechsel, n, phi)
        && !alleGleich(t.rows, 0, wechsel, theta) && !alleGleich(t.rows, wechsel, n, theta)) {
        schnitte.push_back(vertikal(t, 0, wechsel));
        schnitte.push_back(vertikal(t, wechsel, n));
        return;
    }
    schnitte.push_back(raum(t));
}

// Where each table of a plot file starts: wherever the step from one angle to
// the next is not the step of the table so far.
std::vector<std::size_t> tabellenAnfaenge(const std::vector<std::pair<float, float>>& z)
{
    std::vector<std::size_t> anfaenge;
    std::size_t start = 0;
    for (std::size_t i = 0; i < z.size(); ++i) {
        bool neu = i == 0;
        // The second row sets the step, so it starts a new table only if it repeats the first
        // angle. Later rows are held against that step: in 0, 10, 20, 0, 10 the step from 20 to 0
        // is -20 instead of 10, and a table starts at index 3.
        if (i == start + 1)
            neu = gleich(z[i].first, z[start].first);
        else if (i > start + 1)
            neu = !gleich(z[i].first - z[i - 1].first, z[start + 1].first - z[start].first);
        if (neu) {
            anfaenge.push_back(i);
            start = i;
        }
    }
    return anfaenge;
}

bool vonNullAufwaerts(const Cut& c, float ende)
{
    // Checks the start, the direction of the first step and the end; the angles between are not
    // looked at.
    return c.winkel.size() >= 2 && gleich(c.winkel.front(), 0) && c.winkel[1] > 0 && gleich(c.winkel.back(), ende);
}

bool freierSweep(const Cut& c) { return vonNullAufwaerts(c, 180) || vonNullAufwaerts(c, 360); }

}  // namespace

std::vector<Cut> cutsWithoutDeck(const std::vector<std::pair<float, float>>& z)
{
    std::vector<Cut> schnitte;
    const std::vector<std::size_t> anfaenge = tabellenAnfaenge(z);
    // Too many tables give an empty result, before any cut is built.
    if (anfaenge.size() > maxTabellen)
        return {};
    for (std::size_t t = 0; t < anfaenge.size(); ++t) {
        Cut c;
        const std::size_t ende = t + 1 < anfaenge.size() ? anfaenge[t + 1] : z.size();
        for (std::size_t i = anfaenge[t]; i < ende; ++i) {
            c.winkel.push_back(z[i].first);
            c.gewinn.push_back(z[i].second);
        }
        schnitte.push_back(std::move(c));
    }
    // Two tables that both run from 0 to 180 or 360 are taken as vertical cuts. A lone table
    // counts as one only if it ends at 180; ending at 360 it becomes an azimuth cut below.
    const bool paar = schnitte.size() == 2 && freierSweep(schnitte[0]) && freierSweep(schnitte[1]);
    const bool frei = paar || (schnitte.size() == 1 && vonNullAufwaerts(schnitte[0], 180));
    int azimut = 0;
    int grund = 0;
    for (Cut& c : schnitte) {
        if (frei) {
            c.art = CutKind::VertikalFrei;
            c.nummer = 1;
        } else if (vonNullAufwaerts(c, 360)) {
            c.art = CutKind::Azimut;
            // Azimuth and ground cuts are counted apart, so the first of each gets number 1 and
            // the two share it. A table that fits no case keeps the defaults of Cut.
            c.nummer = ++azimut;
        } else if (c.winkel.size() >= 2 && gleich(c.winkel[0], 90) && c.winkel[1] < c.winkel[0]) {
            c.art = CutKind::VertikalGrund;
            c.nummer = ++grund;
        }
    }
    return schnitte;
}
