/*
 * Checks that fixedText rounds a double to the given number of decimals and writes it with a
 * point, each table row after a German locale is requested.
 */
#include "FixedText.h"

#include <QTest>

#include <clocale>

class tst_FixedText : public QObject {
    Q_OBJECT
private slots:
    void text_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("digit before the point") << 0.5 << 2 << "0.50";
        // Rounded, not cut: truncating after two decimals would give -7.25.
        QTest::newRow("negative") << -7.2599999 << 2 << "-7.26";
        // Plain printf formatting keeps the sign here and writes -0.00.
        QTest::newRow("tiny negative is no negative zero") << -0.001 << 2 << "0.00";
        QTest::newRow("whole degrees") << 19.0 << 0 << "19";
        QTest::newRow("frequency") << 14.15 << 3 << "14.150";
    }

    void text()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        // A German desktop's decimal comma must not leak into files.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        QCOMPARE(QString::fromStdString(fixedText(value, decimals)), text);
    }
};

QTEST_APPLESS_MAIN(tst_FixedText)
#include "tst_fixedtext.moc"
