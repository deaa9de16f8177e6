#include "LeadingNumber.h"
#include "NumberText.h"

#include <QTest>

#include <clocale>

class tst_NumberText : public QObject {
    Q_OBJECT
private slots:
    void floats_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("positive gets a blank") << 2.15f << " 2.15";
        QTest::newRow("below one has no leading zero") << 0.5f << " .5";
        QTest::newRow("negative below one") << -0.25f << "-.25";
        QTest::newRow("whole number has no point") << 360.0f << " 360";
        QTest::newRow("zero") << 0.0f << " 0";
        QTest::newRow("negative zero") << -0.0f << " 0";
        QTest::newRow("seven significant digits") << 2.3f << " 2.3";
        QTest::newRow("null gain") << -999.99f << "-999.99";
        QTest::newRow("large uses exponent") << 12345678.0f << " 1.234568E+07";
    }
    void floats()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(numberText(value)), text);
    }

    void doublesAndIntegers()
    {
        QCOMPARE(QString::fromStdString(numberText(4.9)), QString(" 4.9"));
        QCOMPARE(QString::fromStdString(numberText(-2.2)), QString("-2.2"));
        QCOMPARE(QString::fromStdString(numberText(std::int16_t(180))), QString(" 180"));
        QCOMPARE(QString::fromStdString(numberText(std::int16_t(-1))), QString("-1"));
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "  20.66" << 20.66;
        QTest::newRow("blanks inside are skipped") << " - 3 . 5" << -3.5;
        QTest::newRow("glued columns continue the number") << "-3.52       12" << -3.5212;
        QTest::newRow("second point ends the number") << "-3.52     0.00000" << -3.52;
        QTest::newRow("exponent") << "1.0000E+02" << 100.0;
        QTest::newRow("exponent without digits is left out") << "7E" << 7.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("text after the number") << "12.5dB" << 12.5;
        QTest::newRow("point only") << "." << 0.0;
        QTest::newRow("plus sign") << "+4" << 4.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, field);
        QFETCH(double, value);
        QCOMPARE(leadingNumberValue(field.toStdString()), value);
    }

    void germanLocaleChangesNothing()
    {
        const std::string saved = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            QFAIL("locale de_DE.UTF-8 is not available; tools/install-deps generates it");
        const bool komma = std::localeconv()->decimal_point == std::string(",");
        const double gelesen = leadingNumberValue("20.66");
        const std::string text = numberText(2.15f);
        const std::string doppelt = numberText(-4.9);
        std::setlocale(LC_ALL, saved.c_str());
        QVERIFY2(komma, "de_DE.UTF-8 did not switch the decimal separator");
        QCOMPARE(gelesen, 20.66);
        QCOMPARE(QString::fromStdString(text), QString(" 2.15"));
        QCOMPARE(QString::fromStdString(doppelt), QString("-4.9"));
    }
};

QTEST_GUILESS_MAIN(tst_NumberText)
#include "tst_numbertext.moc"
