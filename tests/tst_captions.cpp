// Gain and file-name captions as exact strings.
#include "CaptionTexts.h"

#include <QTest>

// Lets Einheit travel inside a QVariant, which is how data columns and QFETCH pass values between
// the table and the test.
Q_DECLARE_METATYPE(Einheit)

class tst_Captions : public QObject {
    Q_OBJECT
private slots:
    void gewinnText_data()
    {
        // A value of zero or more carries a blank where a negative one has its minus, and the
        // blank after the unit belongs to the text.
        QTest::addColumn<float>("gewinn");
        QTest::addColumn<Einheit>("einheit");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing read, dBi") << 0.0f << Einheit::dBi << "Gewinn =  0 dBi ";
        QTest::newRow("nothing read, dBd") << 0.0f << Einheit::dBd << "Gewinn = -2.2 dBd ";
        QTest::newRow("cut, not rounded") << 7.13f << Einheit::dBi << "Gewinn =  7.1 dBi ";
        // 7.13 - 2.15 = 4.98, which cut to tenths gives 4.9.
        QTest::newRow("dBd cut down") << 7.13f << Einheit::dBd << "Gewinn =  4.9 dBd ";
        QTest::newRow("dipole in dBi") << 2.15f << Einheit::dBi << "Gewinn =  2.1 dBi ";
        QTest::newRow("dipole is 0 dBd") << 2.15f << Einheit::dBd << "Gewinn =  0 dBd ";
        QTest::newRow("below one, no leading zero") << 0.55f << Einheit::dBi << "Gewinn =  .5 dBi ";
        QTest::newRow("negative floors away from zero") << -0.55f << Einheit::dBi << "Gewinn = -.6 dBi ";
        // 2.3f is held just below 2.3, so flooring its exact tenfold, 22.9999995, would show 2.2.
        QTest::newRow("a stored 2.3 shows 2.3") << 2.3f << Einheit::dBi << "Gewinn =  2.3 dBi ";
    }
    void gewinnText()
    {
        QFETCH(float, gewinn);
        QFETCH(Einheit, einheit);
        QFETCH(QString, text);
        QCOMPARE(GewinnText(gewinn, einheit), text);
    }

    void dateiname_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("name");
        QTest::newRow("drive and folders") << "D:\\ant\\yagi.out" << "yagi.out";
        // The colon ends the path part just as either slash does.
        QTest::newRow("drive only") << "D:yagi.out" << "yagi.out";
        QTest::newRow("ends in a separator") << "D:\\ant\\" << "";
        QTest::newRow("no separator") << "yagi.out" << "yagi.out";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("this platform's folders") << "/home/kelvor/ant/yagi.plt" << "yagi.plt";
    }
    void dateiname()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, name);
        QCOMPARE(DateinameAusPfad(pfad), name);
    }
};

// Only strings are built here, so no window system is needed.
QTEST_GUILESS_MAIN(tst_Captions)
#include "tst_captions.moc"
