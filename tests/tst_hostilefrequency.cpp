// Frequencies that are none: FR cards and FREQUENCY lines of 0, -14, inf,
// 1e300 or of steps that overflow, through the loader and the window; and runs
// whose tables hold nothing but the engine's nulls.
#include "Canvas.h"
#include "MainCommands.h"
#include "PatternFile.h"
#include "StatusBar.h"
#include "TestSupport.h"
#include "frmHaupt.h"

#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString hostile(const QString& name) { return testData(QStringLiteral("hostile/frequenz/") + name); }

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The file is closed when f goes out of scope, so the text is complete on disk before a loader
// opens it. A failing QVERIFY leaves only this helper; the calling test is marked failed but runs
// on.
void schreiben(const QString& pfad, const QByteArray& text)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// sweep4's plot file beside its deck with the FR card given.
QString plotMitKarte(QTemporaryDir& dir, const QByteArray& karte)
{
    QByteArray deck = inhalt(hostile("sweep4.nec"));
    // The card must match the deck's text exactly for the replacement to take hold. Given the same
    // card again, the deck stays as it was, which is how the one harmless row works.
    deck.replace("FR 0,4,0,0,14.0,0.1", karte);
    schreiben(dir.filePath("lauf.nec"), deck);
    // Deck and plot file share the base name "lauf", which is what pairs them. QFile::copy never
    // overwrites, so a directory serves for one call.
    QFile::copy(hostile("sweep4.plt"), dir.filePath("lauf.plt"));
    return dir.filePath("lauf.plt");
}

// sweep4's listing with its second FREQUENCY line giving the value.
QString listingMitZeile(QTemporaryDir& dir, const QByteArray& wert)
{
    QByteArray listing = inhalt(hostile("sweep4.out"));
    // The value goes in as raw text, so fields that are no number at all can be tried too. Only
    // the 14.1 MHz line matches; the other three frequencies stay as controls.
    listing.replace("FREQUENCY : 1.4100E+01 MHz", "FREQUENCY : " + wert + " MHZ");
    schreiben(dir.filePath("lauf.out"), listing);
    return dir.filePath("lauf.out");
}

// Gives each frequency's name and marks those whose mhz is 0 with "(ohne)". A test thus sees both
// at once: a name such as "14.100 MHz" left over a cleared value, or a bare number with a value
// still behind it, would fail the comparison.
QStringList namen(const PatternRun& run)
{
    QStringList out;
    for (const FrequencyPattern& f : run.frequencies)
        out << f.name + (f.mhz ? QString() : QStringLiteral(" (ohne)"));
    return out;
}

const QStringList benannt{"14.000 MHz", "14.100 MHz", "14.200 MHz", "14.300 MHz"};
const QStringList nummeriert{"1 (ohne)", "2 (ohne)", "3 (ohne)", "4 (ohne)"};

// The order of the members matters: dialogs is bound to the dialog object inside w, so w has to be
// constructed first.
struct Window {
    frmHaupt w;
    ScriptedDialogs& dialogs = scriptDialogs(w.commands().dialog());
    MessageRecorder messages;

    void open(const QString& pfad)
    {
        // The answer is queued before the menu item runs, because the file dialog takes it during
        // that call.
        dialogs.answers << pfad;
        runItem(w, "mnuDateiÖffnen");
    }
    QStringList menu()
    {
        QStringList out;
        // The menu may hold other actions as well; only object names with the prefix count as
        // frequency entries, and they are listed in menu order.
        for (QAction* a : w.findChild<QMenu*>(QStringLiteral("mnuFrequenz"))->actions())
            if (a->objectName().startsWith(QLatin1String("mnuFrequenz_")))
                out << a->text();
        return out;
    }
    QString panel3() { return w.commands().statusBar().panelText(3); }
};

// No text a user reads may hold a number that is none or one of hundreds of digits.
bool unlesbar(const QString& text)
{
    // Eight digits in a row are the limit: 999990.000 has six before its point and passes, while
    // 1e300 written out in full has 301 and is caught. Letter case is ignored, so "INF" and "NaN"
    // are found too.
    static const QRegularExpression schlecht(QStringLiteral("inf|nan|\\d{8}"), QRegularExpression::CaseInsensitiveOption);
    return text.contains(schlecht);
}

}  // namespace

class tst_HostileFrequency : public QObject {
    Q_OBJECT
private slots:
    void deckCards_data()
    {
        QTest::addColumn<QByteArray>("karte");
        QTest::addColumn<QStringList>("frequenzen");
        QTest::addColumn<bool>("beiseite");
        QTest::newRow("FR as the engine ran it") << QByteArray("FR 0,4,0,0,14.0,0.1") << benannt << false;
        // 1E999 lies beyond the range of a double, whose largest value is about 1.8E308.
        QTest::newRow("start 1e999") << QByteArray("FR 0,4,0,0,1E999,0.1") << nummeriert << true;
        QTest::newRow("step 1e999") << QByteArray("FR 0,4,0,0,14.0,1E999") << nummeriert << true;
        // The start itself is finite, but the second frequency would be 1E300 * 1E200 = 1E500. One
        // such step costs all four frequencies their names, not just the later ones.
        QTest::newRow("multiplied steps overflow") << QByteArray("FR 1,4,0,0,1E300,1E200") << nummeriert << true;
        // The steps give -28, -27.7, -27.4 and -27.1, so none of the four climbs above zero.
        QTest::newRow("negative") << QByteArray("FR 0,4,0,0,-28,0.3") << nummeriert << true;
        // The first frequency would be a usable 14 MHz and the following ones 0; the card is still
        // dropped as a whole.
        QTest::newRow("multiplied by 0") << QByteArray("FR 1,4,0,0,14,0") << nummeriert << true;
        QTest::newRow("0 MHz") << QByteArray("FR 0,4,0,0,0,0") << nummeriert << true;
        // The steps give 999999.85, 999999.95, 1000000.05 and 1000000.15: the third is the first
        // to pass the bound.
        QTest::newRow("steps past 1e6 MHz") << QByteArray("FR 0,4,0,0,999999.85,0.1") << nummeriert << true;
    }

    // One frequency of the deck that is none, and its tables are read as without it.
    void deckCards()
    {
        QFETCH(QByteArray, karte);
        QFETCH(QStringList, frequenzen);
        QFETCH(bool, beiseite);
        QTemporaryDir dir;
        PatternRun run;
        // A bad FR card is no load error: the tables come from the plot file, and the deck only
        // adds to them.
        QCOMPARE(loadRun(plotMitKarte(dir, karte), run), LoadError::None);
        QCOMPARE(namen(run), frequenzen);
        QCOMPARE(run.deckSetAside, beiseite);
        QCOMPARE(run.frequencies.at(1).maxGewinn, 7.0098f);  // the same tables all the same
    }

    // An RP card's angles past float's range reach no degree: the sweep holds nulls, never NaN.
    void deckAnglesPastFloat()
    {
        QTemporaryDir dir;
        const QString plot = plotMitKarte(dir, "FR 0,4,0,0,14.0,0.1");
        QByteArray deck = inhalt(dir.filePath("lauf.nec"));
        // The angle step becomes infinite. Already the first angle would need 0 * inf, which is
        // NaN, and the later ones would be infinite; neither may be turned into an index or stored
        // as a gain.
        deck.replace("RP 0,1,37,1000,60.0,0.0,1.0,10.0", "RP 0,1,37,1000,60.0,0.0,1.0,1E999");
        schreiben(dir.filePath("lauf.nec"), deck);
        PatternRun run;
        QCOMPARE(loadRun(plot, run), LoadError::None);
        // The FR card is intact, so the frequencies keep their names although the angles are
        // useless.
        QCOMPARE(namen(run), benannt);
        for (float g : run.frequencies.at(0).GewinnH)
            QCOMPARE(g, nullGewinn);
    }

    void listingLines_data()
    {
        QTest::addColumn<QByteArray>("wert");
        QTest::addColumn<QStringList>("frequenzen");
        // The nameless frequency is called "1" although it comes second: the number counts the
        // frequencies without a name, not the position in the run.
        const QStringList ohne{"14.000 MHz", "1 (ohne)", "14.200 MHz", "14.300 MHz"};
        QTest::newRow("inf") << QByteArray("inf") << ohne;
        QTest::newRow("nan") << QByteArray("nan") << ohne;
        QTest::newRow("1E999") << QByteArray("1.0000E+999") << ohne;
        QTest::newRow("1e300") << QByteArray("1e300") << ohne;
        // The upper bound is exclusive: 1e6 itself is refused, while 999990 in the last row is
        // accepted.
        QTest::newRow("1e6") << QByteArray("1.0000E+06") << ohne;
        QTest::newRow("0.0") << QByteArray("0.0") << ohne;
        QTest::newRow("-14") << QByteArray("-14") << ohne;
        // Greater than zero, but so small that a double holds it only as a subnormal number. A
        // test for "> 0" alone would let it through.
        QTest::newRow("1e-320") << QByteArray("1e-320") << ohne;
        // With the three decimals used in the names this would read "0.000 MHz".
        QTest::newRow("below 1 kHz") << QByteArray("0.0004") << ohne;
        // Leading digits of a field that is no number would name another frequency: 14.0 is the first one's.
        QTest::newRow("two points") << QByteArray("1.4E+01.5") << ohne;
        // A parser that stops at the first odd character would read 1 MHz here, and likewise from
        // "1E" below.
        QTest::newRow("decimal comma") << QByteArray("1,4100E+01") << ohne;
        QTest::newRow("exponent without digits") << QByteArray("1E") << ohne;
        // The smallest value that still shows a digit other than 0 in three decimals; it is
        // accepted.
        QTest::newRow("1 kHz") << QByteArray("0.001") << QStringList{"14.000 MHz", "0.001 MHz", "14.200 MHz", "14.300 MHz"};
        QTest::newRow("below 1e6") << QByteArray("9.9999E+05")
                                   << QStringList{"14.000 MHz", "999990.000 MHz", "14.200 MHz", "14.300 MHz"};
    }

    // The table after a line that names no frequency has none; the others keep theirs.
    void listingLines()
    {
        QFETCH(QByteArray, wert);
        QFETCH(QStringList, frequenzen);
        QTemporaryDir dir;
        PatternRun run;
        QCOMPARE(loadRun(listingMitZeile(dir, wert), run), LoadError::None);
        QCOMPARE(namen(run), frequenzen);
    }

    // Two unusable values must not be merged into one frequency just because both end up with mhz
    // 0; each gets its own number.
    void twoLinesOfNoFrequencyAreTwoFrequencies()
    {
        QTemporaryDir dir;
        QByteArray listing = inhalt(hostile("sweep4.out"));
        listing.replace("FREQUENCY : 1.4100E+01 MHz", "FREQUENCY : inf MHZ");
        listing.replace("FREQUENCY : 1.4300E+01 MHz", "FREQUENCY : -14 MHZ");
        schreiben(dir.filePath("lauf.out"), listing);
        PatternRun run;
        QCOMPARE(loadRun(dir.filePath("lauf.out"), run), LoadError::None);
        // The extra parentheses keep the commas of the braced list from being taken as further
        // arguments of the QCOMPARE macro.
        QCOMPARE(namen(run), (QStringList{"14.000 MHz", "1 (ohne)", "14.200 MHz", "2 (ohne)"}));
    }

    // The window's menu and status panel as the user sees them.
    void windowShowsNoFrequencyThatIsNone_data()
    {
        QTest::addColumn<bool>("deck");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("menu");
        // The menu shows the bare number; the "(ohne)" of the other tests is added by namen() and
        // is no text of the program.
        QTest::newRow("listing inf") << false << QByteArray("inf")
                                     << QStringList{"14.000 MHz", "1", "14.200 MHz", "14.300 MHz"};
        QTest::newRow("listing 1e300") << false << QByteArray("1e300")
                                       << QStringList{"14.000 MHz", "1", "14.200 MHz", "14.300 MHz"};
        QTest::newRow("deck overflowing") << true << QByteArray("FR 1,4,0,0,1E300,1E200")
                                          << QStringList{"1", "2", "3", "4"};
        QTest::newRow("deck step inf") << true << QByteArray("FR 0,4,0,0,14.0,1E999")
                                       << QStringList{"1", "2", "3", "4"};
    }

    void windowShowsNoFrequencyThatIsNone()
    {
        QFETCH(bool, deck);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, menu);
        QTemporaryDir dir;
        Window f;
        f.open(deck ? plotMitKarte(dir, text) : listingMitZeile(dir, text));
        // A missing frequency is not worth a message box: the pattern itself can be drawn.
        QVERIFY(f.messages.texts.isEmpty());
        QCOMPARE(f.menu(), menu);
        // Each of the four entries is chosen in turn, because the panel text is made anew for the
        // frequency selected.
        for (int k = 0; k < 4; ++k) {
            runItem(f.w, qPrintable(QStringLiteral("mnuFrequenz_%1").arg(k)));
            QVERIFY2(!unlesbar(f.panel3()), qPrintable(f.panel3()));
        }
        // Entry 1 is the second frequency. From the deck all four are nameless, so it is number 2;
        // in the listing it is the only nameless one and so number 1.
        runItem(f.w, "mnuFrequenz_1");
        QCOMPARE(f.panel3(), deck ? QString("Frequenz 2, ohne V-Diagramm") : QString("Frequenz 1, ohne V-Diagramm"));
    }

    // Every gain -999.99: the engine's solution failed, there is nothing to draw.
    void runOfNullsOnlyIsNoPattern_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::newRow("listing") << hostile("nullen.out");
        QTest::newRow("plot file beside its deck") << hostile("nullen.plt");
        QTest::newRow("3-D table, listing") << hostile("gitternullen.out");
        QTest::newRow("3-D table, plot file beside its deck") << hostile("gitternullen.plt");
    }

    // Loading fails, yet run.tables still lists both tables, each marked as left out. In the
    // window the failed file must change nothing: the store keeps the earlier path and the canvas
    // the earlier picture.
    void runOfNullsOnlyIsNoPattern()
    {
        QFETCH(QString, datei);
        PatternRun run;
        QCOMPARE(loadRun(datei, run), LoadError::NoPattern);
        QCOMPARE(run.tables.size(), std::size_t(2));
        QVERIFY(run.tables[0].ausgelassen && run.tables[1].ausgelassen);

        Window f;
        f.open(hostile("sweep4.out"));
        // A deep copy, so that drawing after this point cannot alter the picture compared against.
        const QImage vorher = f.w.commands().canvas().image().copy();
        f.open(datei);
        QCOMPARE(f.messages.texts, QStringList(loadErrorText(LoadError::NoPattern, datei)));
        QCOMPARE(f.w.commands().store().DateiPfad, hostile("sweep4.out"));
        QVERIFY(f.w.commands().canvas().image() == vorher);
    }

    void frequencyOfNullsOnlyIsLeftOut_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("panel");
        QTest::newRow("listing") << hostile("teilnullen.out") << "14.000 MHz, ohne V-Diagramm";
        QTest::newRow("plot file beside its deck") << hostile("teilnullen.plt") << "14.000 MHz, ohne V-Diagramm";
        QTest::newRow("3-D table, listing") << hostile("gitterteilnullen.out")
                                            << "14.000 MHz, H bei 30° Erhebung";
        QTest::newRow("3-D table, plot file beside its deck") << hostile("gitterteilnullen.plt")
                                                              << "14.000 MHz, H bei 30° Erhebung";
    }

    // The counterpart with one good table: the null table stays in run.tables, marked as left out,
    // but adds no entry to run.frequencies or to the menu.
    void frequencyOfNullsOnlyIsLeftOut()
    {
        QFETCH(QString, datei);
        PatternRun run;
        QCOMPARE(loadRun(datei, run), LoadError::None);
        QCOMPARE(namen(run), QStringList{"14.000 MHz"});
        QCOMPARE(run.tables.size(), std::size_t(2));
        QVERIFY(!run.tables[0].ausgelassen && run.tables[1].ausgelassen);

        Window f;
        f.open(datei);
        QVERIFY(f.messages.texts.isEmpty());
        QCOMPARE(f.menu(), QStringList{"14.000 MHz"});
        // QTEST compares with the data column of that name directly, so no QFETCH is needed.
        QTEST(f.panel3(), "panel");
    }
};

QTEST_MAIN(tst_HostileFrequency)
#include "tst_hostilefrequency.moc"
