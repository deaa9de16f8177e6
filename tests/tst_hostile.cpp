// Hostile files opened with "Datei öffnen", as comparison and at start-up: each
// one gets a clear message, and the diagram, its captions and the patterns stay
// as they were.
#include "Canvas.h"
#include "CanvasLabel.h"
#include "MessageBox.h"
#include "StatusBar.h"
#include "StoreDifference.h"
#include "TestSupport.h"
#include "MainCommands.h"
#include "Watchdog.h"
#include "frmHaupt.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

#include <sys/stat.h>

namespace {

// Takes one table of bad files through three routes: opening, comparing and starting with the
// file. Each route works on a new window, runs the load under a time limit, expects exactly one
// message and then compares the whole state with a reference. For the first two routes the
// reference is the state just before the load, for the third a window started without a file.
// Messages arrive in a list shared by all tests, which each test empties after checking it.
const QString hostile = QStringLiteral(LOBARA_TEST_DATA "/hostile/");

// What the user sees of the main window, label by label.
QStringList sichtbareTexte(frmHaupt& w)
{
    MainCommands& c = w.commands();
    QStringList out;
    // The labels come in the order of the child list, so the texts of two windows can be compared
    // entry by entry.
    for (const CanvasLabel* l : c.canvas().surface()->findChildren<CanvasLabel*>()) {
        const QRect g = l->geometry();
        // Visibility is asked relative to the surface, because the window itself is never shown
        // here. A hidden label counts as "-" with its geometry, so its caption may change
        // unnoticed.
        out << QStringLiteral("%1 %2 %3,%4 %5x%6")
                   .arg(l->objectName(), l->isVisibleTo(c.canvas().surface()) ? l->caption() : QStringLiteral("-"))
                   .arg(g.x())
                   .arg(g.y())
                   .arg(g.width())
                   .arg(g.height());
    }
    for (int p = 1; p <= 6; ++p)
        out << c.statusBar().panelText(p);
    const ViewState& v = c.view();
    const std::pair<const char*, bool> vergleich[] = {{"mnuDateiVergleichen", v.DateiVergleichenEnabled},
                                                      {"mnuVergleichen", v.VergleichenEnabled},
                                                      {"mnuvergleichlöschen", v.vergleichloeschenEnabled}};
    // The text comes from the menu item but on or off from the view state, so this does not notice
    // an item whose greying disagrees with that state.
    for (const auto& [name, an] : vergleich)
        out << w.findChild<QAction*>(QString::fromUtf8(name))->text()
                   + (an ? QStringLiteral(" an") : QStringLiteral(" aus"));
    out << w.findChild<QLabel*>(QStringLiteral("Label_MaxWi"))->text();
    return out;
}

// The window as the user sees it and the patterns behind it.
struct Zustand {
    QImage zeichnung;
    QImage bild;
    QStringList texte;
    // Held by value, so a later load cannot change the reference.
    PatternStore store;
};

Zustand zustand(frmHaupt& w)
{
    MainCommands& c = w.commands();
    // The values are assigned by position and have to keep the order of the members.
    return {c.canvas().image(), c.canvas().snapshot(), sichtbareTexte(w), c.store()};
}

// For files that can be read but give no pattern. Those that cannot be read or do not exist have
// messages of their own.
QString keinDiagramm(const QString& pfad)
{
    return QStringLiteral("Datei %1 enthält kein verwendbares Strahlungsdiagramm.").arg(pfad);
}

}  // namespace

class tst_Hostile : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the data functions, which build their paths from dir_.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QFile viele(dir_.filePath(QStringLiteral("zehntausend.plt")));
        QVERIFY(viele.open(QIODevice::WriteOnly));
        // The angle starts again after 360, so 10000 lines make 27 full turns and 253 lines more.
        // Each line alone is ordinary, with values from 0 down to -18; only their number is not.
        for (int i = 0; i < 10000; ++i)
            viele.write(QString::asprintf("%-16d%-16g\r\n", i % 361, -(i % 361) / 20.0).toLatin1());
        viele.close();
        QFile lang(dir_.filePath(QStringLiteral("zuviele.plt")));
        QVERIFY(lang.open(QIODevice::WriteOnly));
        // Here the angle runs on to 399, past a full turn. The division is one of integers and
        // cuts toward zero: -399 / 20 gives -19.
        for (int i = 0; i < 400; ++i)
            lang.write(QString::asprintf("%-16d%-16d\r\n", i, -i / 20).toLatin1());
        lang.close();
        QFile gross(dir_.filePath(QStringLiteral("riesig.plt")));
        QVERIFY(gross.open(QIODevice::WriteOnly));
        // 1E39 fits a double but not a float, which ends near 3.4E38.
        gross.write("0               1\r\n1               1E39\r\n");
        gross.close();
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("ordner.out")));
        // Opening a FIFO to read normally waits for a writer, and none ever comes.
        QCOMPARE(::mkfifo(QFile::encodeName(dir_.filePath(QStringLiteral("rohr.out"))).constData(), 0600), 0);
        // /dev/zero has no end, so reading it to the end would never return. The link gives it the
        // name of a plot file.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir_.filePath(QStringLiteral("null.plt"))));
        setMessageHandler([this](const QString& text) { meldungen_ << text; });
    }
    // The handler holds a pointer to this object and must not outlast it.
    void cleanupTestCase() { setMessageHandler({}); }

    void openHostileFile_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("meldung");
        const QString tmp = dir_.path() + QLatin1Char('/');
        const auto row = [](const char* name, const QString& pfad, const QString& meldung) {
            QTest::newRow(name) << pfad << meldung;
        };
        for (const char* name : {"binaer.out", "binaer.plt", "abgeschnitten.out", "nurkopf.out", "leer.out", "leer.plt"})
            row(name, hostile + QLatin1String(name), keinDiagramm(hostile + QLatin1String(name)));
        row("plot file of 10 000 lines", tmp + "zehntausend.plt", keinDiagramm(tmp + "zehntausend.plt"));
        row("sweep of 400 points", tmp + "zuviele.plt", keinDiagramm(tmp + "zuviele.plt"));
        row("gain beyond a float", tmp + "riesig.plt", keinDiagramm(tmp + "riesig.plt"));
        // std::pair turns literals of different lengths into plain pointers, so all three entries
        // have the same type.
        for (const auto& [name, datei] : {std::pair("folder named like a listing", "ordner.out"),
                                          std::pair("FIFO named like a listing", "rohr.out"),
                                          std::pair("device named like a plot file", "null.plt")})
            row(name, tmp + datei, QStringLiteral("Datei %1 kann nicht gelesen werden.").arg(tmp + datei));
        row("file that is not there", tmp + "fehlt.plt", QStringLiteral("Datei %1 nicht gefunden.").arg(tmp + "fehlt.plt"));
    }
    void openHostileFile()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, meldung);
        frmHaupt w;
        MainCommands& c = w.commands();
        ScriptedDialogs& dialogs = scriptDialogs(c.dialog());
        // A good file comes first, so that there is a diagram to lose.
        dialogs.answers << QStringLiteral(LOBARA_TEST_DATA "/nec81/yagi3_14_fs361.out");
        c.mnuDateiOeffnen_Click();
        // Also shows that no message of an earlier row is left in the list.
        QCOMPARE(meldungen_, QStringList());
        const Zustand vorher = zustand(w);

        dialogs.answers << pfad;
        // A load that hangs on the FIFO or the endless device is caught here by the time limit.
        QVERIFY(returnsWithin([&] { c.mnuDateiOeffnen_Click(); }, pfad));
        QCOMPARE(meldungen_, QStringList{meldung});
        meldungen_.clear();
        unveraendert(w, vorher);
    }

    // As comparison file, over a pattern with a comparison drawn on it.
    void compareWithHostileFile_data() { openHostileFile_data(); }
    void compareWithHostileFile()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, meldung);
        frmHaupt w;
        MainCommands& c = w.commands();
        ScriptedDialogs& dialogs = scriptDialogs(c.dialog());
        // The answers are used in this order: the first by opening, the second by comparing.
        dialogs.answers << QStringLiteral(LOBARA_TEST_DATA "/nec81/yagi3_14_gnd.out")
                        << QStringLiteral(LOBARA_TEST_DATA "/nec81/dipole14_fs181.plt");
        c.mnuDateiOeffnen_Click();
        c.mnuDateiVergleichen_Click();
        QCOMPARE(meldungen_, QStringList());
        const Zustand vorher = zustand(w);

        dialogs.answers << pfad;
        QVERIFY(returnsWithin([&] { c.mnuDateiVergleichen_Click(); }, pfad));
        QCOMPARE(meldungen_, QStringList{meldung});
        meldungen_.clear();
        unveraendert(w, vorher);
    }

    // The same files at start-up, named on the command line: a message, an empty diagram.
    void startWithHostileFile_data() { openHostileFile_data(); }
    void startWithHostileFile()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, meldung);
        // The reference: a start with a bad file has to look like a start with none.
        frmHaupt leer;
        std::unique_ptr<frmHaupt> w;
        // The window is built inside the timed call but has to outlive it, hence the pointer. The
        // path follows -f without a space.
        QVERIFY(returnsWithin([&] { w = std::make_unique<frmHaupt>(QStringLiteral("-f") + pfad); }, pfad));
        QCOMPARE(meldungen_, QStringList{meldung});
        meldungen_.clear();
        unveraendert(*w, zustand(leer));
    }

private:
    // A failing check leaves only this function and not the test that called it, so callers put it
    // last.
    static void unveraendert(frmHaupt& w, const Zustand& vorher)
    {
        QVERIFY(w.commands().canvas().image() == vorher.zeichnung);
        QVERIFY(w.commands().canvas().snapshot() == vorher.bild);
        QCOMPARE(sichtbareTexte(w), vorher.texte);
        // The difference comes as text, so a failure prints what changed in the patterns and not
        // merely that something did.
        QCOMPARE(QString::fromStdString(storeDifference(w.commands().store(), vorher.store)), QString());
    }

    // Deletes the folder with the generated files when the test object goes.
    QTemporaryDir dir_;
    QStringList meldungen_;
};

QTEST_MAIN(tst_Hostile)
#include "tst_hostile.moc"
