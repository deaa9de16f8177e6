// Lobara's own fontconfig configuration, taken before the QApplication as the
// programs take it: it must still know the system's fonts for file names in
// other scripts, keep out what the system's rules keep out, and step aside
// when the user names a configuration.
#include "LeanFontConfig.h"
#include "ShippedFonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QtTest>

namespace {
bool takenAtStart = false;
}

class TestLeanFontConfig : public QObject {
    Q_OBJECT

private slots:
    void takenWhenTheUserNamesNone() { QVERIFY(takenAtStart); }

    void userConfigurationStays_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::newRow("file") << QByteArray("FONTCONFIG_FILE");
        QTest::newRow("path") << QByteArray("FONTCONFIG_PATH");
    }
    void userConfigurationStays()
    {
        QFETCH(QByteArray, variable);
        qputenv(variable.constData(), "/etc/fonts/fonts.conf");
        const bool taken = useLeanFontConfig();
        qunsetenv(variable.constData());
        QVERIFY(!taken);
    }

    void fileNamesInOtherScriptsFindGlyphs_data()
    {
        QTest::addColumn<QFontDatabase::WritingSystem>("script");
        // Scripts the shipped font lacks and Debian's DejaVu Sans has.
        QTest::newRow("Arabic") << QFontDatabase::Arabic;
        QTest::newRow("Armenian") << QFontDatabase::Armenian;
        QTest::newRow("Georgian") << QFontDatabase::Georgian;
    }
    void fileNamesInOtherScriptsFindGlyphs()
    {
        QFETCH(QFontDatabase::WritingSystem, script);
        QVERIFY(!QFontDatabase::families(script).isEmpty());
    }

    void shippedFontBesideTheSystemFonts()
    {
        // Read from fontconfig's cache of the folder, not registered file by file.
        QVERIFY(leanFontConfigHoldsShippedFonts());
        QVERIFY(loadShippedFonts());
        QVERIFY(QFontDatabase::applicationFontFamilies(0).isEmpty());
        const QStringList families = QFontDatabase::families();
        QVERIFY(families.contains(QLatin1String(shippedFontFamily)));
        QVERIFY(families.contains(QStringLiteral("DejaVu Sans")));
    }

    void bitmapFontsStayOut()
    {
        // As the system's rules have it: a bitmap font taken for a missing
        // glyph (Thai from X11's misc fonts) made rows of the file dialog taller.
        for (const QString& family : QFontDatabase::families())
            QVERIFY2(QFontDatabase::isScalable(family), qPrintable(family));
    }
};

int main(int argc, char** argv)
{
    takenAtStart = useLeanFontConfig();
    QApplication app(argc, argv);
    TestLeanFontConfig test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_leanfontconfig.moc"
