// File names that look like markup, in every kind of text the program shows:
// the message box, the canvas captions and the status-bar panels show them
// exactly as given, and nothing in them is rendered.
#include "CanvasLabel.h"
#include "Drawing.h"
#include "MessageBox.h"
#include "ModalWindow.h"
#include "StatusBar.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>

class tst_PlainText : public QObject {
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("underline tag") << "Datei /tmp/<u>leer.plt nicht gefunden.";
        QTest::newRow("ampersand and entity") << "Datei a & b &amp; &lt;c&gt;.plt kann nicht gelesen werden.";
        QTest::newRow("picture tag") << "Datei <img src=atom.gif width=4000 height=4000>leer.plt nicht gefunden.";
        QTest::newRow("bold tags only") << "<b>fett</b>";
    }

    void messageBox_data() { names_data(); }
    void messageBox()
    {
        QFETCH(QString, text);
        QString gezeigt;
        Qt::TextFormat format = Qt::AutoText;
        int hoehe = 0;
        const bool gesehen = whileModal([&] { MsgBox(text); }, [&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            format = box->textFormat();
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            gezeigt = label->text();
            QCOMPARE(label->textFormat(), Qt::PlainText);
            hoehe = box->height();
        });
        QVERIFY(gesehen);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(gezeigt, text);
        QVERIFY2(hoehe < 400, qPrintable(QString::number(hoehe)));  // no picture pushes the OK button away
    }

    // A caption is as wide as its text set as plain text.
    void labels_data() { names_data(); }
    void labels()
    {
        QFETCH(QString, text);
        QWidget canvas;
        Drawing drawing(&canvas, canvas.font());
        CanvasLabel caption(drawing, QString(), qRgb(0, 0, 0));
        caption.setCaption(text);
        QCOMPARE(caption.caption(), text);
        QCOMPARE(caption.textFormat(), Qt::PlainText);
        QVERIFY(qAbs(caption.width() - caption.fontMetrics().horizontalAdvance(text)) <= 1);

        StatusBar bar;
        bar.setPanelText(3, text);
        QCOMPARE(bar.panelText(3), text);
        for (const QLabel* panel : bar.findChildren<QLabel*>())
            QCOMPARE(panel->textFormat(), Qt::PlainText);
    }
};

QTEST_MAIN(tst_PlainText)
#include "tst_plaintext.moc"
