#include "RunBuild.h"

#include "ChosenCuts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

bool istNull(float g) { return g <= -999.0f; }

// The gains of a cut at the whole degrees its positions reach, linearly in dB
// between two samples; a degree next to a null is a null, and a degree the cut
// does not reach stays one. Positions outside 0..360 only bound a segment.
void eintragen(const std::vector<float>& lage, const std::vector<float>& gewinn, Sweep& g)
{
    for (std::size_t i = 0; i + 1 < lage.size(); ++i) {
        const float a = lage[i];
        const float b = lage[i + 1];
        if (!std::isfinite(a) || !std::isfinite(b))
            continue;  // an angle past float's range (an RP card's 1E999) reaches no degree
        const double lo = std::max(0.0, double(std::ceil(std::min(a, b))));
        const double hi = std::min(360.0, double(std::floor(std::max(a, b))));
        for (double d = lo; d <= hi; ++d) {
            if (d == a || d == b)
                continue;
            const float ga = gewinn[i];
            const float gb = gewinn[i + 1];
            g[std::size_t(d)] = istNull(ga) || istNull(gb)
                                    ? nullGewinn
                                    : static_cast<float>(ga + (double(gb) - ga) * (d - a) / (double(b) - a));
        }
    }
    for (std::size_t i = 0; i < lage.size(); ++i)
        if (lage[i] >= 0 && lage[i] <= 360 && lage[i] == std::floor(lage[i]))
            g[std::size_t(lage[i])] = gewinn[i];
}

void aufGanzeGrade(const std::vector<float>& lage, const std::vector<float>& gewinn, Sweep& g)
{
    g.fill(nullGewinn);
    eintragen(lage, gewinn, g);
}

// A free cut through the zenith: negative theta lies at phi + 180, that is
// at 360 + theta round the circle. Where the cut crosses theta 0 between
// positions near 360 and near 0, each side gets the other's sample beyond
// the circle's end, so the degrees between them are filled from both.
void rundUmDenKreis(const std::vector<float>& theta, const std::vector<float>& gewinn, Sweep& g)
{
    g.fill(nullGewinn);
    std::vector<float> lage;
    std::vector<float> werte;
    for (std::size_t i = 0; i < theta.size(); ++i) {
        const float p = theta[i] < 0 ? theta[i] + 360 : theta[i];
        if (!lage.empty() && std::abs(p - lage.back()) > 180) {
            const float davor = lage.back();
            const float wertDavor = werte.back();
            lage.push_back(p < davor ? p + 360 : p - 360);
            werte.push_back(gewinn[i]);
            eintragen(lage, werte, g);
            lage = {p < davor ? davor - 360 : davor + 360};
            werte = {wertDavor};
        }
        lage.push_back(p);
        werte.push_back(gewinn[i]);
    }
    eintragen(lage, werte, g);
}

template <typename S>
void halbeErgaenzen(S& g)
{
    for (int i = 0; i <= 180; ++i)
        g[180 + i] = g[180 - i];
}

template <typename S>
void spiegeln(S& g)
{
    for (int k = 0; k <= 180; ++k)
        g[360 - k] = g[k];
}

bool durchDenZenit(const Cut& c)
{
    return c.art == CutKind::VertikalFrei && *std::min_element(c.winkel.begin(), c.winkel.end()) < 0;
}

bool halb(const Cut& c)
{
    return c.art == CutKind::VertikalFrei && !durchDenZenit(c)
           && *std::max_element(c.winkel.begin(), c.winkel.end()) <= 180;
}

// The sweep of one cut, indexed by whole degree.
void sweepAus(const Cut& c, Sweep& g)
{
    if (c.art == CutKind::VertikalGrund) {
        std::vector<float> lage;
        for (float theta : c.winkel)
            lage.push_back(90 - theta);
        aufGanzeGrade(lage, c.gewinn, g);
        spiegeln(g);
        return;
    }
    if (durchDenZenit(c)) {
        rundUmDenKreis(c.winkel, c.gewinn, g);
        return;
    }
    aufGanzeGrade(c.winkel, c.gewinn, g);
    if (halb(c))
        halbeErgaenzen(g);
}

// The ellipses of a cut at the whole degrees it has a sample on, laid out as its sweep.
void ellipsenAus(const Cut& c, EllipseSweep& e)
{
    e.fill({});
    if (c.ellipsen.size() != c.winkel.size())
        return;
    const bool grund = c.art == CutKind::VertikalGrund;
    const bool zenit = durchDenZenit(c);
    for (std::size_t i = 0; i < c.winkel.size(); ++i) {
        const float theta = c.winkel[i];
        const double lage = grund ? 90.0 - theta : theta < 0 ? theta + 360.0 : double(theta);
        const double r = std::round(lage);
        if (std::abs(lage - r) <= 0.001 && r >= 0 && r <= 360)
            e[std::size_t(r)] = c.ellipsen[i];
        if (zenit && r == 0 && std::abs(lage) <= 0.001)
            e[360] = c.ellipsen[i];  // the circle closes on itself
    }
    if (grund)
        spiegeln(e);
    else if (halb(c))
        halbeErgaenzen(e);
}

struct Gruppe {
    std::optional<double> mhz;
    int nummer = 0;
    int boden = 0;  // the environment, where the frequency is run over more than one
    const Cut* h = nullptr;
    const Cut* v = nullptr;
    std::vector<const Cut*> frei;
    const Cut* raum = nullptr;  // the first 3-D table with a sound grid
};

// "7.000 MHz", or "7.000 MHz, Boden 2" for a frequency the listing runs over
// more than one environment: the name tells them apart in the menu and in
// the names of pictures.
QString nameOf(std::optional<double> mhz, int nummer, int boden)
{
    if (!mhz)
        return nummer > 0 ? QString::number(nummer) : QString();
    return boden > 0 ? frequencyName(*mhz) + QStringLiteral(", Boden ") + QString::number(boden) : frequencyName(*mhz);
}

TableInfo info(const Cut& c, int boden)
{
    TableInfo t;
    t.frequenz = nameOf(c.mhz, c.nummer, boden);
    t.art = c.art;
    t.festerWinkel = c.festerWinkel;
    t.punkte = int(c.gewinn.size());
    t.grid = c.grid;
    for (float g : c.gewinn)
        if (!istNull(g) && (!t.maxGewinn || g > *t.maxGewinn))
            t.maxGewinn = g;
    return t;
}

std::optional<float> maximum(const FrequencyPattern& f)
{
    float m = -100;
    for (int i = 0; i <= 360; ++i) {
        if (f.hasH)
            m = std::max(m, f.GewinnH[i]);
        if (f.hasV)
            m = std::max(m, f.GewinnV[i]);
    }
    return m > -100 ? std::optional(m) : std::nullopt;
}

FrequencyPattern muster(const Gruppe& gr)
{
    const Cut* h = gr.h;
    const Cut* v = gr.v;
    for (const Cut* c : gr.frei) {
        if (!h)
            h = c;
        else if (!v)
            v = c;
    }
    FrequencyPattern f;
    f.engine = true;
    f.mhz = gr.mhz;
    f.boden = gr.boden;
    f.name = gr.mhz ? nameOf(gr.mhz, gr.nummer, gr.boden) : QString::number(gr.nummer);
    for (int i = 0; i <= 360; ++i)
        f.WinkelH[i] = f.WinkelV[i] = float(i);
    f.GewinnH.fill(nullGewinn);
    f.GewinnV.fill(nullGewinn);
    f.hasH = h != nullptr;
    f.hasV = v != nullptr;
    if (h) {
        sweepAus(*h, f.GewinnH);
        if (h->art == CutKind::Azimut && h->festerWinkel)
            f.hElevation = 90.0 - *h->festerWinkel;
    }
    if (v) {
        sweepAus(*v, f.GewinnV);
        f.vAzimuth = v->festerWinkel;
    }
    f.overGround = v && v->art == CutKind::VertikalGrund;
    const Cut* erster = h ? h : v;
    f.punkte = erster && halb(*erster) ? 181 : 361;
    f.maxGewinn = maximum(f);
    f.felder = (h && h->felder) || (v && v->felder) || (gr.raum && gr.raum->felder);
    if ((h && !h->ellipsen.empty()) || (v && !v->ellipsen.empty()) || (gr.raum && !gr.raum->grid->ellipse.empty())) {
        auto e = std::make_shared<SweepEllipses>();
        if (h)
            ellipsenAus(*h, e->h);
        if (v)
            ellipsenAus(*v, e->v);
        f.ellipsen = std::move(e);
    }
    // A 3-D table gives the cuts the frequency has no true one for.
    if (gr.raum && (!h || !v)) {
        f.grid = gr.raum->grid;
        f.hFromGrid = !h;
        f.vFromGrid = !v;
        f.hasH = f.hasV = true;
        if (!v)
            f.overGround = f.grid->overGround;
        cutThrough(f, {});
    }
    return f;
}

}  // namespace

QString frequencyName(double mhz) { return QString::number(mhz, 'f', 3) + QStringLiteral(" MHz"); }

bool runFromCuts(const std::vector<Cut>& schnitte, PatternRun& run)
{
    run = {};
    std::vector<Gruppe> gruppen;
    std::map<std::pair<double, int>, std::size_t> nachMhz;
    std::map<int, std::size_t> nachNummer;
    std::vector<std::size_t> gruppeDerTabelle(schnitte.size(), maxFrequenzen);
    // A frequency with tables of two environments is two frequencies of the run.
    std::map<double, std::set<int>> umgebungen;
    for (const Cut& c : schnitte)
        if (c.mhz)
            umgebungen[*c.mhz].insert(c.nummer);
    const auto bodenOf = [&](const Cut& c) { return c.mhz && umgebungen[*c.mhz].size() > 1 ? c.nummer : 0; };
    for (std::size_t i = 0; i < schnitte.size(); ++i) {
        const Cut& c = schnitte[i];
        run.tables.push_back(info(c, bodenOf(c)));
        const bool raster = c.art == CutKind::Raum && c.grid;
        // A 3-D table of nulls only is no grid, but it tells of a failed solution as a cut of nulls does.
        const bool nullRaum = c.art == CutKind::Raum && !c.grid && !c.gewinn.empty() && !run.tables.back().maxGewinn;
        if (!raster && !nullRaum && (c.art == CutKind::Raum || c.winkel.size() < 2))
            continue;
        const std::size_t neu = gruppen.size();
        const std::size_t k = c.mhz ? nachMhz.try_emplace({*c.mhz, c.nummer}, neu).first->second
                                    : nachNummer.try_emplace(c.nummer, neu).first->second;
        if (k == neu) {
            if (gruppen.size() == maxFrequenzen)
                return false;
            gruppen.push_back(Gruppe{c.mhz, c.nummer, bodenOf(c), nullptr, nullptr, {}, nullptr});
        }
        gruppeDerTabelle[i] = k;
        Gruppe& g = gruppen[k];
        if (c.art == CutKind::Azimut && !g.h)
            g.h = &c;
        else if (c.art == CutKind::VertikalGrund && !g.v)
            g.v = &c;
        else if (c.art == CutKind::VertikalFrei)
            g.frei.push_back(&c);
        else if (raster && !g.raum)
            g.raum = &c;
    }
    // A frequency whose tables hold nulls throughout: the engine's solution
    // failed (nec2c writes -999.99 for every gain then), there is nothing to show.
    // A component that vanishes everywhere (the vertical part of a horizontal
    // dipole's cuts) is no failure: its total had gains.
    std::vector<bool> nurNullen(gruppen.size(), true);
    for (std::size_t i = 0; i < run.tables.size(); ++i)
        if (gruppeDerTabelle[i] < gruppen.size() && (run.tables[i].maxGewinn || schnitte[i].gesamtGewinn))
            nurNullen[gruppeDerTabelle[i]] = false;
    for (std::size_t k = 0; k < gruppen.size(); ++k)
        if (!nurNullen[k])
            run.frequencies.push_back(muster(gruppen[k]));
    for (std::size_t i = 0; i < run.tables.size(); ++i)
        run.tables[i].ausgelassen = gruppeDerTabelle[i] < gruppen.size() && nurNullen[gruppeDerTabelle[i]];
    return true;
}
