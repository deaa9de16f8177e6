/*
 * Checks two calculations on a PatternStore: filling the upper half of a sweep that was read as a
 * half pattern, and working out the beam width in both planes. Two of the completion tests start
 * from a store whose upper half holds 999, so a value left uncopied stands out. The beam width
 * tests build sweeps from a flat base with falling sides next to index 0, set Punkte and MaxGewinn
 * by hand and compare both widths. Punkte decides whether both sides are measured (361) or the
 * forward side is doubled (181).
 */
#include "Beamwidth.h"
#include "SweepCompletion.h"

#include <QTest>

#include <functional>

// Makes Sweep a meta type, so that the beamwidth table can carry whole sweeps in a column.
Q_DECLARE_METATYPE(Sweep)

namespace {

// A half pattern read after a full one: indexes 181 to 360 still hold the
// earlier file.
PatternStore halbesMuster()
{
    PatternStore s;
    s.Punkte = 181;
    for (int i = 0; i <= 360; ++i) {
        const bool gelesen = i <= 180;
        s.WinkelH[i] = gelesen ? float(i) : 999;
        // H and V fall at different rates, so a completion that mixed up the planes would show.
        s.GewinnH[i] = gelesen ? -0.25f * float(i) : 999;
        s.WinkelV[i] = gelesen ? float(i) : 999;
        s.GewinnV[i] = gelesen ? 2 - 0.5f * float(i) : 999;
    }
    return s;
}

// Gains of a sweep: every point gets the base value, then the ranges given.
Sweep gewinne(float basis, const std::function<void(Sweep&)>& setze = {})
{
    Sweep g;
    g.fill(basis);
    // The default argument is an empty function, and calling one would throw
    // std::bad_function_call.
    if (setze)
        setze(g);
    return g;
}

// G[k] = top - k on the sides of index 0 (forward, and backward from 360).
void flanke(Sweep& g, float top, bool vorwaerts, bool rueckwaerts)
{
    // With top 10 the side reaches -10 at k = 20, then the sweep drops to its base value. A side
    // that is not asked for keeps the base.
    for (int k = 0; k <= 20; ++k) {
        if (vorwaerts)
            g[k] = top - float(k);
        if (rueckwaerts)
            g[360 - k] = top - float(k);
    }
}

}  // namespace

class tst_CompletionBeamwidth : public QObject {
    Q_OBJECT
private slots:
    void halfPatternIsCompleted()
    {
        PatternStore s = halbesMuster();
        DiagrammErgaenzen(s);
        for (int i = 0; i <= 180; ++i) {
            QCOMPARE(s.WinkelH[180 + i], float(180 + i));
            QCOMPARE(s.GewinnH[180 + i], s.GewinnH[180 - i]);
            QCOMPARE(s.WinkelV[180 + i], float(180 + i));
            QCOMPARE(s.GewinnV[180 + i], s.GewinnV[180 - i]);
        }
        // Index 181 mirrors index 179: -0.25 * 179 = -44.75.
        QCOMPARE(s.GewinnH[181], -0.25f * 179);
        QCOMPARE(s.WinkelH[360], 360.0f);
        QCOMPARE(s.Punkte, 181);

        // Punkte still says 181, so it does not tell a second call that the work is done; the
        // result must be the same all the same.
        const PatternStore einmal = s;
        DiagrammErgaenzen(s);
        QVERIFY(s == einmal);
    }

    void comparisonCompletionTouchesOnlyTheComparison()
    {
        PatternStore s = halbesMuster();
        s.VglWinkelH = s.WinkelH;
        s.VglGewinnH = s.GewinnH;
        const PatternStore vorher = s;
        VergleichErgaenzen(s);
        QVERIFY(s.WinkelH == vorher.WinkelH && s.GewinnH == vorher.GewinnH && s.GewinnV == vorher.GewinnV);
        QCOMPARE(s.VglGewinnH[200], s.VglGewinnH[160]);
        QCOMPARE(s.VglWinkelH[360], 360.0f);
        QCOMPARE(s.VglWinkelV[359], 180.0f);  // a sweep of zeros
    }

    // Angles are shifted, not mirrored: index 360 is angle[0] + 360.
    void anglesAreShifted()
    {
        PatternStore s;
        for (int i = 0; i <= 180; ++i)
            s.WinkelH[i] = float(5 + i);
        DiagrammErgaenzen(s);
        // angle[1] + 180 = 6 + 180; a mirrored angle would be angle[179] = 184.
        QCOMPARE(s.WinkelH[181], 186.0f);
        QCOMPARE(s.WinkelH[360], 365.0f);
        QCOMPARE(s.WinkelV[180], 180.0f);
        QCOMPARE(s.WinkelV[359], 180.0f);
        // In a sweep of zeros index 359 gets 0 + 180, while the last index gets 0 + 360.
        QCOMPARE(s.WinkelV[360], 360.0f);
        QCOMPARE(s.GewinnV[300], 0.0f);
    }

    void beamwidth_data()
    {
        QTest::addColumn<int>("punkte");
        QTest::addColumn<float>("maximum");
        QTest::addColumn<Sweep>("g");
        QTest::addColumn<float>("breite");

        // The threshold is MaxGewinn - 3 = 7 dB. g[3] = 7 is not below it, g[4] = 6 is, and the
        // line between them meets 7 at 3.0, on each side.
        QTest::newRow("full sweep falling 1 dB a point: F 3 + B 3; the point at exactly -3 dB is not below")
            << 361 << 10.0f << gewinne(-30, [](Sweep& g) { flanke(g, 10, true, true); }) << 6.0f;
        QTest::newRow("half pattern: twice the forward part")
            << 181 << 10.0f << gewinne(-30, [](Sweep& g) { flanke(g, 10, true, false); }) << 6.0f;
        // Forward, 8 at index 3 and 6 at index 4 cross 7 at 3.5; backward it stays 3.
        QTest::newRow("interpolated crossing") << 361 << 10.0f << gewinne(-30, [](Sweep& g) {
            flanke(g, 10, true, true);
            g[3] = 8;
        }) << 6.5f;
        QTest::newRow("never below the threshold: 0") << 361 << 10.0f << gewinne(10) << 0.0f;
        QTest::newRow("backward side only") << 361 << 10.0f
                                            << gewinne(10, [](Sweep& g) { flanke(g, 10, false, true); }) << 3.0f;
        QTest::newRow("forward side only") << 361 << 10.0f
                                           << gewinne(10, [](Sweep& g) { flanke(g, 10, true, false); }) << 3.0f;
        QTest::newRow("index 180 is never examined") << 361 << 10.0f << gewinne(10, [](Sweep& g) { g[180] = -30; })
                                                     << 0.0f;
        QTest::newRow("lobe rising from index 0 is counted from index 0")
            << 181 << 10.0f << gewinne(-30, [](Sweep& g) {
                   // The first value below 7 is g[6] = -30, so the crossing lies at index 5, where
                   // the gain is exactly 7; doubled this gives 10.
                   const float seite[] = {8, 9, 10, 9, 8, 7};
                   std::copy(std::begin(seite), std::end(seite), g.begin());
               })
            << 10.0f;
        QTest::newRow("divisor guard: equal neighbours 5 dB under the threshold give 0")
            << 361 << 10.0f << gewinne(2) << 0.0f;
        QTest::newRow("divisor guard, half pattern") << 181 << 10.0f << gewinne(2) << 0.0f;
        // (7.5 - 7) / (7.5 + 2.5) = 0.05, doubled 0.1.
        QTest::newRow("exactly 0.1 is kept") << 181 << 10.0f << gewinne(-2.5f, [](Sweep& g) { g[0] = 7.5f; }) << 0.1f;
        QTest::newRow("just below 0.1 becomes 0")
            << 181 << 10.0f << gewinne(-2.5f, [](Sweep& g) { g[0] = 7.499f; }) << 0.0f;
        // Index 0 is already below the threshold, so the line is extended instead of crossed: (-83
        // - 7) / (-83 + 82.5) = 180, doubled 360.
        QTest::newRow("exactly 360 is kept") << 181 << 10.0f << gewinne(-82.5f, [](Sweep& g) { g[0] = -83; })
                                             << 360.0f;
        QTest::newRow("just above 360 becomes 0")
            << 181 << 10.0f << gewinne(-82.501f, [](Sweep& g) { g[0] = -83; }) << 0.0f;
        QTest::newRow("nothing read yet") << 0 << 0.0f << gewinne(0) << 0.0f;
    }
    void beamwidth()
    {
        QFETCH(int, punkte);
        QFETCH(float, maximum);
        QFETCH(Sweep, g);
        QFETCH(float, breite);
        PatternStore s;
        s.Punkte = std::int16_t(punkte);
        s.MaxGewinn = maximum;
        s.GewinnH = g;
        s.GewinnV = g;
        // Preset to 99, so that an expected 0 has to be written by the call and cannot be left
        // over.
        s.BreiteH = s.BreiteV = 99;
        Halbwertsbreite(s);
        QCOMPARE(s.BreiteH, breite);
        QCOMPARE(s.BreiteV, breite);
    }

    // A plane whose own maximum lies lower is measured against the overall one.
    void bothPlanesShareTheThreshold()
    {
        PatternStore s;
        s.Punkte = 361;
        s.MaxGewinn = 10;
        s.GewinnH = gewinne(-30, [](Sweep& g) { flanke(g, 10, true, true); });
        s.GewinnV = gewinne(-30, [](Sweep& g) { flanke(g, 8, true, true); });
        Halbwertsbreite(s);
        QCOMPARE(s.BreiteH, 6.0f);
        // V starts at 8 and meets the common 7 dB after one index a side, 1 + 1. Measured against
        // its own maximum it would be 6 as well.
        QCOMPARE(s.BreiteV, 2.0f);
    }
};

QTEST_GUILESS_MAIN(tst_CompletionBeamwidth)
#include "tst_completion_beamwidth.moc"
