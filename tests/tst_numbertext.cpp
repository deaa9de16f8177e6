#include "LeadingNumber.h"
#include "NumberText.h"

#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Bit for bit: a double one ulp off, or 0 for -0, is a different reading.
bool same(double a, double b) { return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b); }

QByteArray bits(double v) { return QByteArray::number(v, 'g', 17) + " (" + QByteArray::number(std::bit_cast<quint64>(v), 16) + ")"; }

}  // namespace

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
        QTest::newRow("null gain") << "-999.99" << -999.99;
        QTest::newRow("engine exponent") << "-1.2345E-01" << -1.2345E-01;
        QTest::newRow("lower-case exponent") << "2.5e+3" << 2.5e+3;
        QTest::newRow("point at the end") << "5." << 5.0;
        QTest::newRow("point first") << "-.25" << -0.25;
        QTest::newRow("negative zero") << "-0.00" << -0.0;
        QTest::newRow("largest exact power of ten") << "1E22" << 1e22;
        QTest::newRow("power of ten beyond it") << "1E23" << 1e23;
        QTest::newRow("smallest exact power of ten") << "3E-22" << 3e-22;
        QTest::newRow("tiny") << "1.5E-30" << 1.5e-30;
        QTest::newRow("2^53 + 1 rounds to even") << "9007199254740993" << 9007199254740993.0;
        QTest::newRow("digits beyond 19") << "0.12345678901234567890123" << 0.12345678901234567890123;
        QTest::newRow("leading zeros are no digits") << "000000000000000000000012.5" << 12.5;
        QTest::newRow("beyond a double") << "1E400" << std::numeric_limits<double>::infinity();
        QTest::newRow("below a double") << "-1E-400" << -0.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, field);
        QFETCH(double, value);
        const double got = leadingNumberValue(field.toStdString());
        QVERIFY2(same(got, value), bits(got) + " instead of " + bits(value));
    }

    // Numbers as the engines and other programs print them, against the
    // standard library's reading of the same text.
    void numbersAsPrinted()
    {
        QRandomGenerator random(24);
        const char* const formats[] = {"%.4E", "%.2f", "%.6g", "%.17g", "%.3f", "%.10E"};
        char text[64];
        for (int i = 0; i < 200000; ++i) {
            const double magnitude = std::pow(10.0, random.bounded(-30.0) + random.bounded(60.0) - 15.0);
            const double v = (random.bounded(2) ? -1 : 1) * random.generateDouble() * magnitude;
            std::snprintf(text, sizeof text, formats[i % 6], v);
            const std::string_view s(text);
            double want = 0;
            const bool negative = s.front() == '-';
            std::from_chars(s.data() + negative, s.data() + s.size(), want);
            want = negative ? -want : want;
            const double got = leadingNumberValue(s);
            if (!same(got, want))
                QFAIL(QByteArray(text) + " read as " + bits(got) + ", not " + bits(want));
        }
    }

    void numberField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::newRow("null gain") << "-999.99" << true << -999.99;
        QTest::newRow("exponent") << "1.2340E+01" << true << 12.34;
        QTest::newRow("point first") << ".5" << true << 0.5;
        QTest::newRow("second point ends the number") << "1.2.3" << true << 1.2;
        QTest::newRow("second exponent ends it") << "1e5e5" << true << 1e5;
        QTest::newRow("exponent without digits") << "1E+" << true << 1.0;
        QTest::newRow("unit after it") << "12dB" << false << 0.0;
        QTest::newRow("decimal comma") << "1,5" << false << 0.0;
        QTest::newRow("exponent first") << "E5" << false << 0.0;
        QTest::newRow("sign only") << "+" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank inside") << "1 5" << false << 0.0;
    }
    void numberField()
    {
        QFETCH(QString, field);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        double got = 0;
        QCOMPARE(::numberField(field.toStdString(), got), isNumber);
        if (isNumber)
            QVERIFY2(same(got, value), bits(got) + " instead of " + bits(value));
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
