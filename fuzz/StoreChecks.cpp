#include "StoreChecks.h"

#include "Beamwidth.h"
#include "Frequency.h"
#include "StoreDifference.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void broken(const char* rule, const std::string& detail)
{
    std::fprintf(stderr, "store check failed: %s %s\n", rule, detail.c_str());
    std::abort();
}

void finite(const Sweep& s, const char* name)
{
    for (float v : s)
        if (!std::isfinite(v))
            broken("a stored value is not finite in", name);
}

// The members a load of the other pattern, or any load at all, never writes.
PatternStore fremdeTeile(const PatternStore& s, Muster muster)
{
    // Works by masking: whatever a load of this pattern may write is set to the same constants, so
    // storeDifference on two masked copies reports only members that had to stay. A new member
    // that a load writes must be masked here too, or each load that changes it aborts.
    PatternStore f = s;
    if (muster == Muster::Haupt) {
        f.DateiPfad.clear();
        f.WinkelH = f.GewinnH = f.WinkelV = f.GewinnV = Sweep{};
        f.MaxGewinn = 0;
        f.HatH = f.HatV = true;
        f.Regel = Breitenregel::Index0;
        f.HauptBoden = false;
    } else {
        f.VglPfad.clear();
        f.VglWinkelH = f.VglGewinnH = f.VglWinkelV = f.VglGewinnV = Sweep{};
        f.VglMaxGewinn.reset();
        f.VglHatH = f.VglHatV = true;
    }
    // Masked for both patterns; checkLoaded tests the ranges of these two on the unmasked store.
    f.Punkte = 0;
    f.Bodenflag = 0;
    return f;
}

}  // namespace

void checkRejected(const PatternStore& vorher, const PatternStore& nachher, const char* wie)
{
    const std::string diff = storeDifference(vorher, nachher);
    if (!diff.empty())
        broken(wie, "changed the store after a rejected file: " + diff);
}

void checkLoaded(const PatternStore& vorher, const PatternStore& nachher, Muster muster, const QString& pfad)
{
    if (nachher.Punkte < 0 || nachher.Punkte > 361)
        broken("Punkte out of 0..361:", std::to_string(nachher.Punkte));
    if (nachher.Bodenflag != 0 && nachher.Bodenflag != -1)
        broken("Bodenflag neither 0 nor -1:", std::to_string(nachher.Bodenflag));
    const std::string diff = storeDifference(fremdeTeile(vorher, muster), fremdeTeile(nachher, muster));
    if (!diff.empty())
        broken("a load changed what is not its own:", diff);
    if (muster == Muster::Haupt) {
        if (nachher.DateiPfad != pfad)
            broken("DateiPfad is not the loaded path", {});
        for (const Sweep* s : {&nachher.WinkelH, &nachher.GewinnH, &nachher.WinkelV, &nachher.GewinnV})
            finite(*s, "the main pattern");
        if (!std::isfinite(nachher.MaxGewinn))
            broken("MaxGewinn is not finite", {});
        // Halbwertsbreite writes its results into the store it is given, so it gets a copy.
        PatternStore b = nachher;
        Halbwertsbreite(b);
        // Written as a negated range so that NaN, for which both comparisons are false, is caught
        // as well.
        for (float w : {b.BreiteH, b.BreiteV})
            if (!(w >= 0 && w <= 360))
                broken("beamwidth out of 0..360:", std::to_string(w));
    } else {
        if (nachher.VglPfad != pfad)
            broken("VglPfad is not the loaded path", {});
        for (const Sweep* s : {&nachher.VglWinkelH, &nachher.VglGewinnH, &nachher.VglWinkelV, &nachher.VglGewinnV})
            finite(*s, "the comparison pattern");
        // An empty maximum passes; only a value that is present must be finite.
        if (nachher.VglMaxGewinn && !std::isfinite(*nachher.VglMaxGewinn))
            broken("VglMaxGewinn is not finite", {});
    }
}

void checkRun(const QString& pfad)
{
    PatternRun run;
    loadRun(pfad, run);
    for (const FrequencyPattern& f : run.frequencies) {
        if (f.mhz && !isFrequency(*f.mhz))
            broken("a frequency that is none:", std::to_string(*f.mhz));
        for (const Sweep* s : {&f.WinkelH, &f.GewinnH, &f.WinkelV, &f.GewinnV})
            finite(*s, "a frequency of the run");
    }
    for (const TableInfo& t : run.tables)
        if ((t.festerWinkel && !std::isfinite(*t.festerWinkel)) || (t.maxGewinn && !std::isfinite(*t.maxGewinn)))
            broken("a table figure is not finite at", t.frequenz.toStdString());
    // Read for a component, every gain is finite and every axial ratio one of 0 dB or more.
    PatternRun rechts;
    loadRun(pfad, rechts, Muster::Haupt, Polarisation::Rechts);
    for (const FrequencyPattern& f : rechts.frequencies) {
        for (const Sweep* s : {&f.GewinnH, &f.GewinnV})
            finite(*s, "a frequency read for RHCP");
        if (f.ellipsen)
            for (const EllipseSweep* e : {&f.ellipsen->h, &f.ellipsen->v})
                for (const Ellipse& x : *e)
                    if (const auto db = x.achsenDb(); db && !(*db >= 0 && std::isfinite(*db)))
                        broken("an axial ratio that is none:", std::to_string(*db));
    }
}

LoadError loadAndCheck(const PatternStore& vorher, Muster muster, const QString& pfad)
{
    PatternStore s = vorher;
    const LoadError e = muster == Muster::Haupt ? loadMainPattern(s, pfad) : loadComparisonPattern(s, pfad);
    if (e == LoadError::None)
        checkLoaded(vorher, s, muster, pfad);
    else
        checkRejected(vorher, s, muster == Muster::Haupt ? "loadMainPattern" : "loadComparisonPattern");
    return e;
}
