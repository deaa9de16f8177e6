/*
 * Feeds artificial gain sweeps to figuresOf() and compares every figure with a value worked out by
 * hand. A sweep starts as a flat floor, lobes are laid over it and nulls are cut in last, because
 * a lobe keeps the larger value and would fill a null again. The sweeps are then wrapped as a
 * horizontal cut, a cut over ground or both. An expected figure left empty is a demand too:
 * figuresOf() must not supply a value there.
 */
#include "Figures.h"

#include <QTest>

#include <cmath>
#include <cstdlib>

// Needed to pass these types through test columns. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(FigureCuts)
Q_DECLARE_METATYPE(Figures)

namespace {

// A sweep entry with this value has no gain. It must not be taken for a very low one.
constexpr float null = -999.99f;

Sweep flat(float level)
{
    Sweep g;
    g.fill(level);
    return g;
}

// The shorter way round the circle: 350 and 10 differ by 340, and 360 - 340 gives 20.
int aroundDistance(int a, int b)
{
    const int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d);
}

// A lobe falling `slope` dB per degree from `top` at `centre`, round the circle.
Sweep lobe(Sweep g, int centre, float top, float slope)
{
    // Entry 360 is the same direction as entry 0 and gets the same value. Taking the maximum lets
    // lobes overlap without one erasing another.
    for (int k = 0; k <= 360; ++k)
        g[k] = std::max(g[k], top - slope * float(aroundDistance(k, centre)));
    return g;
}

// The same over ground: elevations 0..180 only, mirrored for drawing.
Sweep groundLobe(Sweep g, int centre, float top, float slope)
{
    for (int k = 0; k <= 180; ++k) {
        // The distance is not taken round the circle, so a lobe at the horizon doesn't come back
        // at the other end.
        g[k] = std::max(g[k], top - slope * float(std::abs(k - centre)));
        // At k = 0 this fills entry 360, and at 180 it writes the entry onto itself.
        g[360 - k] = g[k];
    }
    return g;
}

Sweep nulls(Sweep g, int from, int to)
{
    // Both ends are included.
    for (int k = from; k <= to; ++k)
        g[k] = null;
    return g;
}

FigureCuts horizontal(const Sweep& h) { return {h, std::nullopt, false, std::nullopt}; }

FigureCuts overGround(const Sweep& v) { return {std::nullopt, v, true, std::nullopt}; }

// Both maximum figures come from one number, so a row can't contradict itself.
Figures withMaximum(double max)
{
    Figures f;
    f.maxGainDbi = max;
    f.maxGainDbd = max - dBdVersatz;
    return f;
}

// Figures of a cut that holds only an H sweep: the ones taken from the H cut.
Figures hFigures(double max, int azimuth, std::optional<double> fb, std::optional<double> fr,
                 std::optional<double> width, std::optional<double> side)
{
    Figures f = withMaximum(max);
    f.azimuth = azimuth;
    f.frontToBack = fb;
    f.frontToRear = fr;
    f.beamwidthH = width;
    f.sideLobeH = side;
    return f;
}

Figures vGroundFigures(double max, int takeOff, std::optional<double> lower, std::optional<double> upper,
                       std::optional<double> side)
{
    Figures f = withMaximum(max);
    f.takeOff = takeOff;
    f.lowerElevation = lower;
    f.upperElevation = upper;
    // A width needs both edges. With 14 and 26 it is 12, and with one edge missing it stays empty.
    if (lower && upper)
        f.beamwidthV = *upper - *lower;
    f.sideLobeV = side;
    return f;
}

template <typename T>
void compareFigure(const char* name, const std::optional<T>& got, const std::optional<T>& want)
{
    // Presence is compared before the value, so that a figure where none belongs fails as well.
    // After this check want holds a value whenever got does.
    if (got.has_value() != want.has_value())
        QFAIL(qPrintable(QStringLiteral("%1: %2 where %3 was expected")
                             .arg(name, got ? QString::number(double(*got)) : QStringLiteral("empty"),
                                  want ? QString::number(double(*want)) : QStringLiteral("empty"))));
    // The sweeps hold floats, so steps like 0.4 dB are not exact and a small tolerance is needed.
    if (got && std::abs(double(*got) - double(*want)) > 1e-4)
        QFAIL(qPrintable(QStringLiteral("%1: %2 where %3 was expected").arg(name).arg(*got).arg(*want)));
}

}  // namespace

class tst_Figures : public QObject {
    Q_OBJECT
private slots:
    // The rows fix how the figures are measured. In "no side lobe" the gain falls 0.1 dB a degree
    // from 10 dBi: 3 dB are lost after 30 degrees on each side, so the width is 60. It is -8 dBi
    // at the back, which gives F/B 18, and 1 dBi at 90 degrees off, the largest gain of the rear
    // half, which gives F/R 9.
    void figures_data()
    {
        QTest::addColumn<FigureCuts>("cuts");
        QTest::addColumn<Figures>("want");

        // 10 dBi falling 0.4 dB a degree: 7 dBi halfway between 7 and 8 degrees off.
        const Sweep seam = lobe(lobe(flat(-20), 0, 10, 0.4f), 180, -5, 1);
        // The back holds -5 dBi, so F/B and F/R are 15 and the side lobe is -15 against the
        // maximum.
        QTest::newRow("lobe centred on the 0/360 seam")
            << horizontal(seam) << hFigures(10, 0, 15.0, 15.0, 15.0, -15.0);
        QTest::newRow("lobe centred at 90")
            << horizontal(lobe(lobe(flat(-20), 90, 10, 0.4f), 270, -5, 1))
            << hFigures(10, 90, 15.0, 15.0, 15.0, -15.0);
        // The largest rear gain lies off the back: F/R and F/B part.
        QTest::newRow("rear lobe beside the back, seam")
            << horizontal(lobe(seam, 225, -2, 1)) << hFigures(10, 0, 15.0, 12.0, 15.0, -12.0);
        // The flank reaches the floor 60 degrees off, at 50 beyond the seam. The level floor is no
        // side lobe.
        QTest::newRow("lobe at 350 crossing the seam")
            << horizontal(lobe(flat(-20), 350, 10, 0.5f)) << hFigures(10, 350, 30.0, 30.0, 12.0, std::nullopt);
        // Falls all the way round to the back: the back is a minimum, no lobe.
        QTest::newRow("no side lobe")
            << horizontal(lobe(flat(-50), 40, 10, 0.1f)) << hFigures(10, 40, 18.0, 9.0, 60.0, std::nullopt);
        // With equal gains everywhere the first angle counts as the maximum, so the azimuth is 0.
        // The gain never drops by 3 dB, so there is no width.
        QTest::newRow("omnidirectional: no width, no side lobe")
            << horizontal(flat(3)) << hFigures(3, 0, 0.0, 0.0, std::nullopt, std::nullopt);
        // Of two equal maxima the one at 0 wins. The other is a side lobe of 0 dB, and 3 dB at 0.2
        // dB a degree make 15 degrees on each side.
        QTest::newRow("figure eight: equal lobes")
            << horizontal(lobe(lobe(flat(-30), 0, 5, 0.2f), 180, 5, 0.2f))
            << hFigures(5, 0, 0.0, 0.0, 30.0, 0.0);

        // Nulls are no gain: never a maximum, never a lobe, no edge to fall to.
        // Beyond them the lobe's flank (5.6 dBi at 41) is a lobe of its own.
        QTest::newRow("nulls next to the maximum")
            << horizontal(nulls(nulls(lobe(flat(-20), 30, 10, 0.4f), 31, 40), 20, 29))
            << hFigures(10, 30, 30.0, 30.0, std::nullopt, -4.4);
        // The gain at 31 is still 9.6 dBi when the nulls begin, so the upper edge is unknown and
        // one good edge gives no width.
        QTest::newRow("nulls on one side only")
            << horizontal(nulls(lobe(flat(-20), 30, 10, 0.4f), 32, 40))
            << hFigures(10, 30, 30.0, 30.0, std::nullopt, -4.4);
        // The nulls cover 180, so F/B has no gain to compare with. The lobe of -6 dBi at 150 still
        // gives F/R 16.
        QTest::newRow("null behind: no F/B, F/R from the rest")
            << horizontal(nulls(lobe(lobe(flat(-20), 0, 10, 0.4f), 150, -6, 1), 175, 185))
            << hFigures(10, 0, std::nullopt, 16.0, 15.0, -16.0);
        // The floor next to the gap is level, and a null beside it must not make it look like a
        // peak.
        QTest::newRow("nulls splitting the floor make no lobe")
            << horizontal(nulls(lobe(flat(-20), 0, 10, 0.4f), 100, 120))
            << hFigures(10, 0, 30.0, 30.0, 15.0, std::nullopt);
        QTest::newRow("nulls only") << horizontal(flat(null)) << Figures{};

        // Over ground: elevation 0..180 from the forward horizon, ends at the horizons.
        const Sweep takeOff = groundLobe(groundLobe(flat(-20), 20, 10, 0.5f), 60, 5, 0.5f);
        QTest::newRow("take-off 20, high lobe")
            << overGround(takeOff) << vGroundFigures(10, 20, 14.0, 26.0, -5.0);
        // The lobe is cut off by the horizon, which then serves as its lower edge. A cut that ends
        // in nulls, as in the zenith row below, leaves the edge empty instead.
        QTest::newRow("lobe on the horizon")
            << overGround(groundLobe(flat(-20), 0, 10, 0.5f)) << vGroundFigures(10, 0, 0.0, 6.0, std::nullopt);
        // Falling 0.1 dB a degree, the lobe is 3 dB down 30 degrees either side of 100. The small
        // lobe of 2 dBi lies 6 dB below it.
        QTest::newRow("lobe over the zenith")
            << overGround(groundLobe(groundLobe(flat(-20), 100, 8, 0.1f), 10, 2, 0.5f))
            << vGroundFigures(8, 100, 70.0, 130.0, -6.0);
        // A cut theta 90..0: the back half is not reached.
        QTest::newRow("cut ends at the zenith inside the lobe")
            << overGround(nulls(groundLobe(flat(-20), 70, 10, 0.1f), 91, 270))
            << vGroundFigures(10, 70, 40.0, std::nullopt, std::nullopt);

        Figures both = hFigures(10, 0, 15.0, 15.0, 15.0, -15.0);
        // Only the maximum comes from the V cut. F/B, F/R and the H side lobe stay measured
        // against the 10 dBi of the H cut.
        both.maxGainDbi = withMaximum(12).maxGainDbi;
        both.maxGainDbd = withMaximum(12).maxGainDbd;
        both.takeOff = 20;
        both.lowerElevation = 16;
        both.upperElevation = 24;
        both.beamwidthV = 8;
        QTest::newRow("both cuts: the larger maximum")
            << FigureCuts{seam, groundLobe(flat(-20), 20, 12, 0.75f), true, std::nullopt} << both;

        Figures freeSpace = hFigures(10, 0, 15.0, 15.0, 15.0, -15.0);
        // 3 dB at 0.3 dB a degree make 10 degrees on each side. The side lobe of 4 dBi counts
        // against the V cut's own 8 dBi, not the overall 10.
        freeSpace.beamwidthV = 20;
        freeSpace.sideLobeV = -4;
        QTest::newRow("free space: V round the circle, no take-off")
            << FigureCuts{seam, lobe(lobe(flat(-20), 0, 8, 0.3f), 180, 4, 1), false, std::nullopt} << freeSpace;
    }

    void figures()
    {
        QFETCH(FigureCuts, cuts);
        QFETCH(Figures, want);
        const Figures got = figuresOf(cuts);
        compareFigure("maxGainDbi", got.maxGainDbi, want.maxGainDbi);
        compareFigure("maxGainDbd", got.maxGainDbd, want.maxGainDbd);
        compareFigure("azimuth", got.azimuth, want.azimuth);
        compareFigure("takeOff", got.takeOff, want.takeOff);
        compareFigure("frontToBack", got.frontToBack, want.frontToBack);
        compareFigure("frontToRear", got.frontToRear, want.frontToRear);
        compareFigure("beamwidthH", got.beamwidthH, want.beamwidthH);
        compareFigure("beamwidthV", got.beamwidthV, want.beamwidthV);
        compareFigure("lowerElevation", got.lowerElevation, want.lowerElevation);
        compareFigure("upperElevation", got.upperElevation, want.upperElevation);
        compareFigure("sideLobeH", got.sideLobeH, want.sideLobeH);
        compareFigure("sideLobeV", got.sideLobeV, want.sideLobeV);
    }
};

// The figures are plain arithmetic, so no application object is created.
QTEST_APPLESS_MAIN(tst_Figures)
#include "tst_figures.moc"
