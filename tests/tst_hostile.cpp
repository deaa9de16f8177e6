// Hostile files opened with "Datei öffnen": each one gets a clear message, and
// the diagram, its captions and the pattern stay as they were.
#include "Canvas.h"
#include "CanvasLabel.h"
#include "MessageBox.h"
#include "StatusBar.h"
#include "StoreDifference.h"
#include "frmHaupt.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString hostile = QStringLiteral(LOBARA_TEST_DATA "/hostile/");

class ScriptedDialogs : public DialogBackend {
public:
    explicit ScriptedDialogs(QString& next) : next_(next) {}
    QString open(DialogProperties&) override { return next_; }
    QString save(DialogProperties&) override { return {}; }
    bool printer(DialogProperties&, QPrinter&) override { return false; }

private:
    QString& next_;
};

// What the user sees of the main window, label by label.
QStringList sichtbareTexte(frmHaupt& w)
{
    QStringList out;
    for (const CanvasLabel* l : w.PicDiagramm->surface()->findChildren<CanvasLabel*>()) {
        const QRect g = l->geometry();
        out << QStringLiteral("%1 %2 %3,%4 %5x%6")
                   .arg(l->objectName(), l->isVisibleTo(w.PicDiagramm->surface()) ? l->caption() : QStringLiteral("-"))
                   .arg(g.x())
                   .arg(g.y())
                   .arg(g.width())
                   .arg(g.height());
    }
    for (int p = 1; p <= 6; ++p)
        out << w.StatusBar1->panelText(p);
    out << w.Label_MaxWi->text() << (w.mnuDateiVergleichen->isEnabled() ? "Vergleich an" : "Vergleich aus");
    return out;
}

QString keinDiagramm(const QString& pfad)
{
    return QStringLiteral("Datei %1 enthält kein verwendbares Strahlungsdiagramm.").arg(pfad);
}

}  // namespace

class tst_Hostile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QFile viele(dir_.filePath(QStringLiteral("zehntausend.plt")));
        QVERIFY(viele.open(QIODevice::WriteOnly));
        for (int i = 0; i < 10000; ++i)
            viele.write(QString::asprintf("%-16d%-16g\r\n", i % 361, -(i % 361) / 20.0).toLatin1());
        viele.close();
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("ordner.out")));
        setMessageHandler([this](const QString& text) { meldungen_ << text; });
    }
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
        row("folder named like a listing", tmp + "ordner.out",
            QStringLiteral("Datei %1 kann nicht gelesen werden.").arg(tmp + "ordner.out"));
        row("file that is not there", tmp + "fehlt.plt", QStringLiteral("Datei %1 nicht gefunden.").arg(tmp + "fehlt.plt"));
    }
    void openHostileFile()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, meldung);
        QString gewaehlt = QStringLiteral(LOBARA_TEST_DATA "/nec81/yagi3_14_fs361.out");
        frmHaupt w;
        w.cdlAllgemein.setBackend(std::make_unique<ScriptedDialogs>(gewaehlt));
        w.mnuDateiÖffnen->trigger();
        QCOMPARE(meldungen_, QStringList());

        const QImage bild = w.PicDiagramm->snapshot();
        const QImage zeichnung = w.PicDiagramm->image();
        const QStringList texte = sichtbareTexte(w);
        const PatternStore store = w.store();

        gewaehlt = pfad;
        w.mnuDateiÖffnen->trigger();
        QCOMPARE(meldungen_, QStringList{meldung});
        meldungen_.clear();
        QVERIFY(w.PicDiagramm->image() == zeichnung);
        QVERIFY(w.PicDiagramm->snapshot() == bild);
        QCOMPARE(sichtbareTexte(w), texte);
        QCOMPARE(QString::fromStdString(storeDifference(w.store(), store)), QString());
    }

    // The same files at start-up, named on the command line: a message, an empty diagram.
    void startWithHostileFile_data() { openHostileFile_data(); }
    void startWithHostileFile()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, meldung);
        frmHaupt leer;
        frmHaupt w(QStringLiteral("-f") + pfad);
        QCOMPARE(meldungen_, QStringList{meldung});
        meldungen_.clear();
        QVERIFY(w.PicDiagramm->snapshot() == leer.PicDiagramm->snapshot());
        QCOMPARE(sichtbareTexte(w), sichtbareTexte(leer));
        QCOMPARE(QString::fromStdString(storeDifference(w.store(), leer.store())), QString());
    }

private:
    QTemporaryDir dir_;
    QStringList meldungen_;
};

QTEST_MAIN(tst_Hostile)
#include "tst_hostile.moc"
