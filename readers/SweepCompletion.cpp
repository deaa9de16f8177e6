/*
 * Fills points 181 to 360 of both planes of the main or the comparison pattern from points 0 to
 * 180, which must be set first.
 */
#include "SweepCompletion.h"

namespace {

void ergaenzeSweep(Sweep& winkel, Sweep& gewinn)
{
    // Step 0 sets angle 180 to angle 0 plus 180, and step 180 builds point 360 on it; gain 360
    // becomes gain 0.
    for (int i = 0; i <= 180; ++i) {
        winkel[180 + i] = winkel[i] + 180;
        gewinn[180 + i] = gewinn[180 - i];
    }
}

void ergaenze(SweepPair p)
{
    ergaenzeSweep(p.WinkelH, p.GewinnH);
    ergaenzeSweep(p.WinkelV, p.GewinnV);
}

}  // namespace

void DiagrammErgaenzen(PatternStore& store) { ergaenze(sweepsOf(store, Muster::Haupt)); }

void VergleichErgaenzen(PatternStore& store) { ergaenze(sweepsOf(store, Muster::Vergleich)); }
