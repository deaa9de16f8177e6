// The standing wave ratio of a feed-point impedance on a line of impedance Z0.
#include "Swr.h"

#include <QTest>

#include <cmath>
#include <limits>

// ratio() runs once for each row that ratio_data() adds, since Qt Test pairs the two by the _data
// ending.
class SwrTest : public QObject {
    Q_OBJECT
private slots:
    void ratio_data();
    void ratio();
    void figuresOfAFrequency();
};

void SwrTest::ratio_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("z0");
    QTest::addColumn<double>("swr");  // -1: none
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("matched") << 50.0 << 0.0 << 50.0 << 1.0;
    QTest::newRow("twice Z0") << 100.0 << 0.0 << 50.0 << 2.0;
    QTest::newRow("half Z0") << 25.0 << 0.0 << 50.0 << 2.0;
    QTest::newRow("75 ohm line") << 75.0 << 0.0 << 75.0 << 1.0;
    // |Γ| = |(50 + 50j - 50) / (100 + 50j)| = 50 / 111.80 = 0.4472, SWR 2.618.
    QTest::newRow("reactance") << 50.0 << 50.0 << 50.0 << (1 + 0.4472136) / (1 - 0.4472136);
    // 4999.95 ohm on 50 ohm gives exactly the largest ratio that three decimals can show below
    // 100.
    QTest::newRow("99.999 is written") << 50.0 * 99.999 << 0.0 << 50.0 << 99.999;
    QTest::newRow("99.9996 would read 100.000") << 50.0 * 99.9996 << 0.0 << 50.0 << -1.0;
    QTest::newRow("beyond 99.999") << 50.0 * 120 << 0.0 << 50.0 << -1.0;
    // Added to 50, 1e-300 is lost in a double, so |Γ| = |-50 + 50j| / |50 + 50j| = 1 and 1 - |Γ| =
    // 0: the ratio has no finite value.
    QTest::newRow("reactance alone reflects everything") << 1e-300 << 50.0 << 50.0 << -1.0;
    QTest::newRow("Z0 zero") << 50.0 << 0.0 << 0.0 << -1.0;
    QTest::newRow("Z0 negative") << 50.0 << 0.0 << -50.0 << -1.0;
    QTest::newRow("Z0 infinite") << 50.0 << 0.0 << inf << -1.0;
    // NaN needs its own row because it compares false with everything, so a test such as z0 <= 0
    // does not catch it.
    QTest::newRow("Z0 not a number") << 50.0 << 0.0 << std::nan("") << -1.0;
}

void SwrTest::ratio()
{
    QFETCH(double, r);
    QFETCH(double, x);
    QFETCH(double, z0);
    QFETCH(double, swr);
    const std::optional<double> got = standingWaveRatio({r, x}, z0);
    // A ratio is never below 1, so a negative expectation cannot be mistaken for a result.
    if (swr < 0) {
        QVERIFY2(!got, qPrintable(QString::number(got.value_or(0))));
        return;
    }
    QVERIFY(got);
    // The tolerance covers the seven-digit 0.4472136 in the table, which shifts the expected 2.618
    // by about 3e-8.
    QVERIFY2(std::abs(*got - swr) < 1e-6, qPrintable(QString::number(*got, 'f', 9)));
}

void SwrTest::figuresOfAFrequency()
{
    Figures with;
    setImpedanceFigures(with, FeedImpedance{100, 0}, 50);
    QCOMPARE(with.impedanceR, std::optional(100.0));
    QCOMPARE(with.impedanceX, std::optional(0.0));
    QVERIFY(with.swr && std::abs(*with.swr - 2) < 1e-12);
    QCOMPARE(with.swrZ0, std::optional(50.0));

    // Without an impedance the three figures stay empty, yet the line impedance is still recorded.
    Figures without;
    setImpedanceFigures(without, std::nullopt, 75);
    QVERIFY(!without.impedanceR && !without.impedanceX && !without.swr);
    QCOMPARE(without.swrZ0, std::optional(75.0));
}

QTEST_GUILESS_MAIN(SwrTest)
#include "tst_swr.moc"
