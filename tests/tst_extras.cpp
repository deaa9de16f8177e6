/*
 * Runs the main window's commands for the label text, closing, help and printing against live
 * widgets and checks what the user would see or find on disk. The tests build a frmHaupt of their
 * own, call its MainCommands and look up the label window among the application's top-level
 * widgets, because it has no parent to be found through. Message texts go to a shared list that is
 * emptied before each test. After each test the label windows still open are closed and pending
 * deletions carried out, so the next lookup starts from none.
 */
#include "Canvas.h"
#include "CanvasLabel.h"
#include "MessageBox.h"
#include "ModalWindow.h"
#include "Printer.h"
#include "frmBeschriftung.h"
#include "TestSupport.h"
#include "MainCommands.h"
#include "frmHaupt.h"
#include "frmHilfe.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A window that was closed but still waits for its deletion stays among the top-level widgets, so
// only visible ones count as open.
QList<frmBeschriftung*> openLabelWindows()
{
    QList<frmBeschriftung*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<frmBeschriftung*>(w); b && b->isVisible())
            found << b;
    return found;
}

// Gives null for two open windows as well as for none, so a check of the result also proves that
// there is just one.
frmBeschriftung* labelWindow()
{
    const QList<frmBeschriftung*> open = openLabelWindows();
    return open.size() == 1 ? open.front() : nullptr;
}

// Deletions posted with deleteLater() wait for an event loop, which a test function doesn't return
// to in time. The null receiver delivers them for all objects.
void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Whether the user label's strip of the canvas, as the user sees it, holds any text.
bool labelTextShows(const frmHaupt& window)
{
    const QImage shot = window.commands().canvas().snapshot();
    // The clipping keeps pixel() inside the image. With no overlap the rectangle is empty, the
    // loops don't run and the answer is false.
    const QRect strip = window.commands().labels().Label_Beschriftung->geometry().intersected(shot.rect());
    // bottom() and right() of a QRect are the last row and column inside it, hence <= in both
    // loops. One pixel darker than mid-grey is enough to count as text.
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x)
            if (qGray(shot.pixel(x, y)) < 128)
                return true;
    return false;
}


}  // namespace

class tst_Extras : public QObject {
    Q_OBJECT
private:
    // Filled by the handler from initTestCase() and emptied by init(), so a test sees only the
    // messages it caused itself.
    QStringList messages;

private slots:
    void initTestCase()
    {
        setMessageHandler([this](const QString& text) { messages << text; });
    }
    void init() { messages.clear(); }
    // Runs after a failed check too. A label window left open by a test that returned early would
    // make labelWindow() give null in the next one.
    void cleanup()
    {
        // The list is a copy, so closing windows doesn't disturb the loop.
        for (frmBeschriftung* b : openLabelWindows())
            b->close();
        deleteClosedWindows();
    }

    void labelEditedWhileHiddenShowsOnSichtbar()
    {
        frmHaupt window;
        MainCommands& c = window.commands();
        CanvasLabel* label = c.labels().Label_Beschriftung;
        // The later checks mean something only if the label starts hidden, with the two view flags
        // opposite to each other.
        QVERIFY(label->isHidden());
        QVERIFY(c.view().Unsichtbar);
        QVERIFY(!c.view().Sichtbar);
        QVERIFY(!labelTextShows(window));

        c.mnuBeschiftung_Click();
        frmBeschriftung* form = labelWindow();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QString("Beschriftung:"));
        QCOMPARE(form->Text1->text(), QString(">> kelvor <<"));
        form->Text1->clear();
        // Sends real key events, as a user would, while the label is still hidden.
        QTest::keyClicks(form->Text1, "Yagi 3 Elemente");
        QTest::mouseClick(form->okButton, Qt::LeftButton);
        // From here on form may be gone and is not used again.
        deleteClosedWindows();
        QVERIFY(openLabelWindows().isEmpty());
        QCOMPARE(label->caption(), QString("Yagi 3 Elemente"));
        // Taking over the text must not show the label. Only the menu command does that.
        QVERIFY(label->isHidden());

        c.mnuSichtbar_Click();
        QVERIFY(!label->isHidden());
        QVERIFY(c.view().Sichtbar);
        QVERIFY(!c.view().Unsichtbar);
        QVERIFY(labelTextShows(window));

        // Again: nothing changes.
        c.mnuSichtbar_Click();
        QVERIFY(!label->isHidden());
        QVERIFY(c.view().Sichtbar);
        QVERIFY(!c.view().Unsichtbar);

        // The next opening starts from the stored text.
        c.mnuBeschiftung_Click();
        QCOMPARE(labelWindow()->Text1->text(), QString("Yagi 3 Elemente"));

        // The label window is still open here, and cleanup() closes it.
        c.mnuUnsichtbar_Click();
        QVERIFY(label->isHidden());
        QVERIFY(c.view().Unsichtbar);
        QVERIFY(!c.view().Sichtbar);
        QVERIFY(!labelTextShows(window));
    }

    void textBoxTakesFiftyCharacters()
    {
        frmHaupt window;
        MainCommands& c = window.commands();
        c.mnuBeschiftung_Click();
        frmBeschriftung* form = labelWindow();
        QVERIFY(form);
        form->Text1->clear();
        // Types 51 characters. The b is the 51st and must be dropped, which leaves the fifty a's.
        QTest::keyClicks(form->Text1, QString(50, QChar('a')) + "b");
        QCOMPARE(form->Text1->text(), QString(50, QChar('a')));
        QTest::mouseClick(form->okButton, Qt::LeftButton);
        QCOMPARE(c.labels().Label_Beschriftung->caption(), QString(50, QChar('a')));
    }

    void emptyTextGivesAnEmptyLabel()
    {
        frmHaupt window;
        MainCommands& c = window.commands();
        c.mnuBeschiftung_Click();
        labelWindow()->Text1->clear();
        labelWindow()->okButton->click();
        // An empty text is taken over and doesn't bring the old caption back. A null QString
        // equals an empty one, so either passes.
        QCOMPARE(c.labels().Label_Beschriftung->caption(), QString());
    }

    void closeBoxKeepsTheCaption()
    {
        frmHaupt window;
        MainCommands& c = window.commands();
        c.mnuBeschiftung_Click();
        frmBeschriftung* form = labelWindow();
        QVERIFY(form);
        form->Text1->setText("verworfen");
        // Closing without the button must discard the typed text, so the caption stays at its
        // initial value.
        form->close();
        deleteClosedWindows();
        QVERIFY(openLabelWindows().isEmpty());
        QCOMPARE(c.labels().Label_Beschriftung->caption(), QString(">> kelvor <<"));
    }

    // Keys typed in the window opened by the menu item, on the text box or the button.
    void enterTakesTheTextEscapeKeepsTheCaption_data()
    {
        // Each row gives the key, the widget that receives it and the caption expected afterwards.
        // The typed text is "neu" in all rows, so only the key decides between taking and keeping.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("onButton");
        QTest::addColumn<QString>("caption");
        const QString taken("neu"), kept(">> kelvor <<");
        QTest::newRow("Enter in the text box") << int(Qt::Key_Return) << false << taken;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false << taken;
        QTest::newRow("Enter on the button") << int(Qt::Key_Return) << true << taken;
        QTest::newRow("Escape in the text box") << int(Qt::Key_Escape) << false << kept;
        QTest::newRow("Escape on the button") << int(Qt::Key_Escape) << true << kept;
    }
    void enterTakesTheTextEscapeKeepsTheCaption()
    {
        QFETCH(int, key);
        QFETCH(bool, onButton);
        QFETCH(QString, caption);
        frmHaupt window;
        MainCommands& c = window.commands();
        runItem(window, "mnuBeschiftung");
        frmBeschriftung* form = labelWindow();
        QVERIFY(form);
        form->Text1->setText("neu");
        // The cast gives both branches one pointer type, since a button and a line edit don't
        // convert to each other.
        QWidget* target = onButton ? static_cast<QWidget*>(form->okButton) : form->Text1;
        QTest::keyClick(target, Qt::Key(key));
        deleteClosedWindows();
        QVERIFY(openLabelWindows().isEmpty());
        QCOMPARE(c.labels().Label_Beschriftung->caption(), caption);
    }

    void labelWindowIsOpenedOnce()
    {
        frmHaupt window;
        MainCommands& c = window.commands();
        c.mnuBeschiftung_Click();
        labelWindow()->Text1->setText("halb fertig");
        // The second call must keep the window that is open. A fresh one would show the stored
        // caption instead of the half-finished text.
        c.mnuBeschiftung_Click();
        QCOMPARE(openLabelWindows().size(), 1);
        QCOMPARE(labelWindow()->Text1->text(), QString("halb fertig"));
        QVERIFY(!labelWindow()->parentWidget());
    }

    void closingTheMainWindowClosesTheLabelWindow()
    {
        frmHaupt window;
        MainCommands& c = window.commands();
        // Without this the final isVisible() check would pass even if close() did nothing.
        window.show();
        c.mnuBeschiftung_Click();
        labelWindow()->Text1->setText("verloren");
        // The label window has no parent that would take it along, so the main window has to close
        // it itself. The unconfirmed text is lost.
        window.close();
        deleteClosedWindows();
        QVERIFY(openLabelWindows().isEmpty());
        QVERIFY(!window.isVisible());
        QCOMPARE(c.labels().Label_Beschriftung->caption(), QString(">> kelvor <<"));
    }

    void endeClosesEveryWindow()
    {
        frmHaupt window;
        MainCommands& c = window.commands();
        window.show();
        c.mnuBeschiftung_Click();
        labelWindow()->Text1->setText("verloren");
        c.mnuEnde_Click();
        deleteClosedWindows();
        QVERIFY(openLabelWindows().isEmpty());
        QVERIFY(!window.isVisible());
        QCOMPARE(c.labels().Label_Beschriftung->caption(), QString(">> kelvor <<"));
    }

    void hilfeNamesTheCardLines()
    {
        frmHaupt window;
        QStringList texts;
        // The command doesn't return while the help window is modal, so the checks run in the
        // second function, which ends by clicking OK to let the command go on.
        const bool opened = whileModal([&] { window.commands().mnuHilfe_Click(); }, [&](QWidget* w) {
            auto* hilfe = qobject_cast<frmHilfe*>(w);
            QVERIFY(hilfe);
            QCOMPARE(hilfe->parentWidget(), &window);
            QCOMPARE(hilfe->windowTitle(), QString("Lobara Hilfe"));
            // Equal minimum and maximum sizes mean that the user can't resize the window.
            QCOMPARE(hilfe->minimumSize(), hilfe->maximumSize());
            for (QLabel* l : {hilfe->Label1, hilfe->Label2, hilfe->Label3, hilfe->Label4, hilfe->Label5,
                              hilfe->Label6, hilfe->Label7})
                texts << l->text();
            hilfe->OKButton->click();
        });
        QVERIFY(opened);
        // Compared character by character, including the blank at the end of the last line.
        QCOMPARE(texts, (QStringList{
                            "Dieses Programm zeigt eine mit NEC81 erstellte Feldstärkendatei polar oder kartesisch.",
                            "Antennen im freien Raum:",
                            "PL 3,1,0,3;     RP 0,181,2,1000,0.0,0.0,1.0,90.0   oder",
                            "PL 3,1,0,3;     RP 0,361,2,1000,0.0,0.0,1.0,90.0",
                            "Antennen über leitenden Grund:",
                            "PL 3,2,0,3;     RP 0,1,361,1000,(90.0 bis 0.0),0.0,1.0,1.0   und",
                            "PL 3,1,0,3;     RP 0,181,1,1000,90.0,0.0,-1.0,0.0 ",
                        }));
        // The help window was a child of the main window. Finding none shows that it was deleted,
        // not just hidden.
        QVERIFY(!window.findChild<frmHilfe*>());
    }

    void printing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<QStringList>("expectedMessages");
        QTest::newRow("confirmed prints one page") << "diagramm.pdf" << true << true << QStringList();
        QTest::newRow("cancelled prints nothing") << "diagramm.pdf" << false << false << QStringList();
        // The folder "fehlt" doesn't exist in the fresh temporary directory, so the file can't be
        // created even though the dialog was confirmed.
        QTest::newRow("unwritable output is reported")
            << "fehlt/diagramm.pdf" << true << false << QStringList{"Das Diagramm konnte nicht gedruckt werden."};
    }
    void printing()
    {
        QFETCH(QString, file);
        QFETCH(bool, confirm);
        QFETCH(bool, printed);
        QFETCH(QStringList, expectedMessages);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(file);
        frmHaupt window;
        MainCommands& c = window.commands();
        c.mnuSichtbar_Click();
        // Scripted answers replace the print dialog, which would otherwise wait for a user. They
        // must be set before the print command runs.
        ScriptedDialogs& dialogs = scriptDialogs(c.dialog());
        dialogs.printerOutput = pdf;
        dialogs.printerAnswer = confirm;
        c.nmuDrucken_Click();
        // A cancelled print has to stay silent. Only the failed one gives a message.
        QCOMPARE(messages, expectedMessages);
        QCOMPARE(QFile::exists(pdf), printed);
        if (!printed)
            return;
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // Latin-1 turns every byte into one character, so binary parts of the PDF do no harm. The
        // pattern counts page objects but not the "/Pages" node that groups them.
        QCOMPARE(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page\\b(?!s)")), 1);
        QVERIFY(bytes.contains("/Subtype /Image"));
    }

    void missingPrintModuleIsReported()
    {
        QString why;
        QVERIFY(!loadPrinter(why, QStringLiteral("/nonexistent")));
        // Only the start is compared, which leaves room for a reason after it.
        QVERIFY2(why.startsWith("Das Druckmodul /nonexistent/lobara-print.so kann nicht geladen werden."), qPrintable(why));
    }
};

// Creates the QApplication that widgets need.
QTEST_MAIN(tst_Extras)
#include "tst_extras.moc"
