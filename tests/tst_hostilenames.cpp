// File names that look like markup, through the real commands: every caption
// and every message shows the name exactly as it is, and nothing in it is
// rendered or loaded.
#include "Canvas.h"
#include "CanvasLabel.h"
#include "MainCommands.h"
#include "ModalWindow.h"
#include "TestSupport.h"
#include "frmHaupt.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString yagi = QStringLiteral(LOBARA_TEST_DATA "/nec81/yagi3_14_fs361.plt");

// A label shows its caption as plain text when it asks for the room the plain text takes.
bool showsPlain(const CanvasLabel* label, const QString& text)
{
    return label->caption() == text && label->textFormat() == Qt::PlainText
           && qAbs(label->sizeHint().width() - label->fontMetrics().horizontalAdvance(text)) <= 1;
}

}  // namespace

class tst_HostileNames : public QObject {
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("underline tag") << "<u>yagi.plt";
        QTest::newRow("ampersands") << "a & b &amp; c.plt";
        QTest::newRow("picture tag") << "<img src=atom.gif width=3000>yagi.plt";
    }

    // As main file from the dialog and the command line, and as comparison file.
    void captions_data() { names_data(); }
    void captions()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(name);
        QVERIFY(QFile::copy(yagi, pfad));
        const QString caption = " Datei = " + name;
        MessageRecorder meldungen;

        frmHaupt w;
        MainCommands& c = w.commands();
        ScriptedDialogs& dialogs = scriptDialogs(c.dialog());
        dialogs.answers << pfad << pfad;
        c.mnuDateiOeffnen_Click();
        QVERIFY(showsPlain(c.labels().LabelDatei, caption));
        c.mnuDateiVergleichen_Click();
        QVERIFY(showsPlain(c.labels().LabelDateiVergleich, caption));

        frmHaupt gestartet("-f" + pfad);
        QVERIFY(showsPlain(gestartet.commands().labels().LabelDatei, caption));
        QCOMPARE(meldungen.texts, QStringList());
    }

    // No label of the window renders markup, whichever shows a name next.
    void everyLabelIsPlain()
    {
        frmHaupt w("-f" + yagi);
        const QList<QLabel*> labels = w.findChildren<QLabel*>();
        for (const QLabel* label : labels)
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName() + " " + label->text()));
        const QList<CanvasLabel*> onCanvas = w.commands().canvas().surface()->findChildren<CanvasLabel*>();
        QVERIFY(labels.size() + onCanvas.size() > 40);
        for (const CanvasLabel* label : onCanvas)
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName() + " " + label->text()));
    }

    // The message of every command that names the file: open, compare, start, save.
    void messages_data() { names_data(); }
    void messages()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString leer = dir.filePath(name), fehlt = dir.filePath("fehlt/" + name);
        QVERIFY(QFile(leer).open(QIODevice::WriteOnly));
        MessageRecorder meldungen;
        frmHaupt w;
        MainCommands& c = w.commands();
        ScriptedDialogs& dialogs = scriptDialogs(c.dialog());
        dialogs.answers << yagi << leer << fehlt << fehlt;
        c.mnuDateiOeffnen_Click();
        c.mnuDateiOeffnen_Click();
        c.mnuDateiVergleichen_Click();
        c.mnuDateiSpeichern_Click();
        frmHaupt gestartet("-f" + fehlt);
        QCOMPARE(meldungen.texts, QStringList({"Datei " + leer + " enthält kein verwendbares Strahlungsdiagramm.",
                                               "Datei " + fehlt + " nicht gefunden.",
                                               "Datei " + fehlt + " kann nicht geschrieben werden.",
                                               "Datei " + fehlt + " nicht gefunden."}));
    }

    // The box itself, as the open command pops it up: the name as plain text, the box of ordinary size.
    void messageBox()
    {
        const QString pfad = QDir::tempPath() + "/<img src=atom.gif width=3000 height=3000>fehlt.plt";
        frmHaupt w;
        MainCommands& c = w.commands();
        scriptDialogs(c.dialog()).answers << pfad;
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        QSize groesse;
        QVERIFY(whileModal([&] { c.mnuDateiOeffnen_Click(); }, [&](QWidget* box) {
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            text = label->text();
            format = label->textFormat();
            groesse = box->size();
        }));
        QCOMPARE(text, "Datei " + pfad + " nicht gefunden.");
        QCOMPARE(format, Qt::PlainText);
        QVERIFY2(groesse.height() < 400, qPrintable(QString::number(groesse.height())));
    }
};

QTEST_MAIN(tst_HostileNames)
#include "tst_hostilenames.moc"
