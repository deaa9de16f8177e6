// What the save and print commands set on the shared dialog before showing it,
// whatever an earlier dialog left there.
#include "MainCommands.h"
#include "SaveProposal.h"
#include "TestSupport.h"
#include "frmHaupt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Both names share one stem: the save dialog proposes the listing's name with the extension
// changed.
const QString listing = QStringLiteral("yagi3_14_fs361.out");
const QString proposed = QStringLiteral("yagi3_14_fs361.plt");
const QString saveTitle = QStringLiteral("NEC81 Datei speichern als...");
const QString printTitle = QStringLiteral("Diagramm drucken");

}  // namespace

class tst_DialogProperties : public QObject {
    Q_OBJECT
private slots:
    void proposal_data()
    {
        // Empty means no file in the first two columns and no proposal in the last. Nothing is
        // proposed where the name would be that of the main or the comparison file, which a save
        // would overwrite.
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("comparison");
        QTest::addColumn<QString>("proposal");
        QTest::newRow("listing: its name as plot file") << "d/yagi.out" << "" << "d/yagi.plt";
        QTest::newRow("dots in the name") << "d/yagi.v2.out" << "" << "d/yagi.v2.plt";
        QTest::newRow("no extension") << "d/yagi" << "" << "d/yagi.plt";
        QTest::newRow("the main plot file itself") << "d/yagi.plt" << "" << "";
        // Differs as text but leads to the same file, so comparing the strings is not enough.
        QTest::newRow("the same, by another path") << "d/../d/yagi.plt" << "" << "";
        QTest::newRow("the comparison file") << "d/yagi.out" << "d/yagi.plt" << "";
        QTest::newRow("a comparison elsewhere") << "d/yagi.out" << "e/yagi.plt" << "d/yagi.plt";
        QTest::newRow("no main pattern") << "" << "d/yagi.plt" << "";
    }
    void proposal()
    {
        QFETCH(QString, main);
        QFETCH(QString, comparison);
        QFETCH(QString, proposal);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("d") && QDir(dir.path()).mkpath("e"));
        // Empty has to stay empty: filePath would turn it into the directory itself.
        auto at = [&](const QString& p) { return p.isEmpty() ? p : dir.filePath(p); };
        for (const QString& f : {main, comparison}) {
            // The files are really created, so their paths can be resolved on disk.
            QFile file(at(f));
            QVERIFY(f.isEmpty() || file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(saveProposal(at(main), at(comparison)), at(proposal));
    }

    void withoutPatternNothingIsSaved()
    {
        frmHaupt w;
        ScriptedDialogs& dialogs = scriptDialogs(w.commands().dialog());
        QTemporaryDir dir;
        // An answer is ready although no dialog should ask for it; if one did, it would show in
        // saved or as a file in the directory.
        dialogs.answers << dir.filePath("leer.plt");
        MessageRecorder messages;
        runItem(w, "mnuDateiSpeichern");
        QCOMPARE(messages.texts, QStringList{"Es ist kein Diagramm geladen, das gespeichert werden könnte."});
        QVERIFY(dialogs.saved.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void saveAndPrintAfterOpenAndAfterSave()
    {
        QTemporaryDir dir;
        const QString main = dir.filePath(listing);
        // A copy is opened, because the plot file is saved beside the listing.
        QVERIFY(QFile::copy(testData("nec2c/" + listing), main));
        frmHaupt w;
        ScriptedDialogs& dialogs = scriptDialogs(w.commands().dialog());
        dialogs.answers << main;
        runItem(w, "mnuDateiÖffnen");

        runItem(w, "nmuDrucken");
        QCOMPARE(dialogs.printed.last().DialogTitle, printTitle);

        // After an open: the listing's name as plot file, beside it.
        dialogs.answers << dir.filePath(proposed);
        runItem(w, "mnuDateiSpeichern");
        DialogProperties p = dialogs.saved.last();
        QCOMPARE(p.DialogTitle, saveTitle);
        QCOMPARE(p.InitDir, dir.path());
        QCOMPARE(p.FileName, dir.filePath(proposed));
        // Compared as a whole, so a flag left by another dialog would fail here.
        QCOMPARE(p.Flags, cdlOFNOverwritePrompt);
        QVERIFY(QFile::exists(dir.filePath(proposed)));

        // After a save the print dialog has its own title again.
        runItem(w, "nmuDrucken");
        QCOMPARE(dialogs.printed.last().DialogTitle, printTitle);

        // Not the name the last dialog left.
        dialogs.answers << dir.filePath("anders.plt");
        runItem(w, "mnuDateiSpeichern");
        dialogs.answers << QString();
        runItem(w, "mnuDateiSpeichern");
        // The cancelled dialog is recorded too. Saving as anders.plt has not changed the main
        // file, so the listing's plot name comes again, even though that file now exists.
        QCOMPARE(dialogs.saved.last().FileName, dir.filePath(proposed));

        // The plot file open as comparison pattern is not proposed.
        dialogs.answers << dir.filePath(proposed) << QString();
        runItem(w, "mnuDateiVergleichen");
        runItem(w, "mnuDateiSpeichern");
        p = dialogs.saved.last();
        QCOMPARE(p.FileName, QString());
        // With no name to propose, the dialog still starts in the listing's directory.
        QCOMPARE(p.InitDir, dir.path());
        // Three files exactly: neither cancelled save has written anything.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"anders.plt", listing, proposed}));
    }
};

QTEST_MAIN(tst_DialogProperties)
#include "tst_dialogproperties.moc"
