// A canvas label is drawn by the canvas, not by a widget of its own: it must
// size and draw itself exactly as the plain-text QLabel it stands for, and the
// window must show what snapshot() gives.
#include "Canvas.h"
#include "CanvasLabel.h"
#include "MainCommands.h"
#include "TestSupport.h"
#include "ShippedFonts.h"
#include "frmHaupt.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

// Fitted leaves the box to the label's own auto size; Fixed turns that off and sets a box of 134
// by 13.
enum class Size { Fitted, Fixed };

// The calls a diagram makes on a label, as one script per row.
void play(CanvasLabel& l, int script)
{
    // The copy is taken before the script changes anything, so it differs from the label's first
    // font only in its 20 pixels.
    QFont big = l.font();
    big.setPixelSize(20);
    // A number without a case would leave the label untouched, and the comparison of two such
    // labels would prove nothing.
    switch (script) {
    case 0:  // bold and sized after it was made, as the file caption
        l.move(37, 21);
        l.setFont(big);
        // At 96 dots per inch 9.75 points are 13 pixels (9.75 * 96 / 72), so the last fit must use
        // this size and not the 20 pixels set before.
        l.setFontSize(9.75);
        l.setCaption(QStringLiteral("Gewinn =  5.8 dBd "));
        break;
    case 1:  // anchored right, then left again
        l.setAnchor(CanvasLabel::Anchor::Right, 529);
        l.setCaption(QStringLiteral("-3 dB"));
        l.setAnchor(CanvasLabel::Anchor::Left);
        // Each caption is set under a different anchor, so a fit put off to the end must still
        // honour the order of the calls.
        l.setCaption(QStringLiteral("ein längerer Text"));
        break;
    case 2:  // a font set with no fit after it: the box keeps the old one's size
        l.setCaption(QStringLiteral("abc"));
        // A fit that is worked out later must use the font the caption was set with; taking the
        // font found at the end would give a box for 20 pixels.
        l.setFont(big);
        break;
    case 3:  // changed while hidden, then shown
        l.hide();
        l.setCaption(QStringLiteral("-135°"));
        l.setFontSize(9.75);
        l.show();
        break;
    case 4:  // fitted, then fixed
        l.setCaption(QStringLiteral("V-Diagramm -3dB =  103°"));
        l.setAutoSize(false);
        // The short text comes after auto size is off, so the box must still be the one of the
        // long caption, even if that fit has not been worked out yet.
        l.setCaption(QStringLiteral("a"));
        l.move(400, 400);
        break;
    }
}


// The QLabel the canvas label used to be, set up as it was.
void likeTheOldLabel(QLabel& old, const CanvasLabel& l, QRgb colour)
{
    // A QLabel does not fill its background by default; without this the white of the palette
    // would not appear and the grey ground would show through.
    old.setAutoFillBackground(true);
    // The default format guesses whether a text is rich text; plain text keeps every character as
    // it stands.
    old.setTextFormat(Qt::PlainText);
    old.setMargin(0);
    QPalette pal = old.palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    old.setPalette(pal);
    // Font, alignment and box are copied from the canvas label, so this must run after the label
    // is fully set up. The pixel comparison therefore takes the box as given; the size itself is
    // checked separately through sizeHint().
    old.setFont(l.font());
    old.setAlignment(l.alignment());
    old.setGeometry(l.geometry());
}

}  // namespace

// The tests compare a label with a real QLabel pixel by pixel, then a label fitted at once with
// one fitted late, and last the whole window with its snapshot.
class tst_CanvasLabel : public QObject {
    Q_OBJECT
private slots:
    // Set before any test builds a widget, so that labels and surfaces start from the font of the
    // window.
    void initTestCase() { QApplication::setFont(windowFont()); }

    void drawnAsAQLabel_data()
    {
        QTest::addColumn<QString>("caption");
        // Zero means that the label keeps the size it was made with.
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<Size>("size");
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const int rightTop = Qt::AlignRight | Qt::AlignTop;
        const int centreTop = Qt::AlignHCenter | Qt::AlignTop;
        QTest::newRow("scale angle") << QStringLiteral("-135°") << 0 << false << left << Size::Fitted;
        QTest::newRow("level, 13 px") << QStringLiteral("-16") << 13 << false << left << Size::Fitted;
        QTest::newRow("file, bold") << QStringLiteral("Datei = yagi3_14_fs361.out") << 13 << true << left
                                    << Size::Fitted;
        // The double blank inside and the blank at the end both count towards the fitted width.
        QTest::newRow("gain, blanks kept") << QStringLiteral("Gewinn =  5.8 dBd ") << 13 << true << left
                                           << Size::Fitted;
        QTest::newRow("beamwidth, right, fixed") << QStringLiteral("V-Diagramm -3dB =  103°") << 0 << false
                                                 << rightTop << Size::Fixed;
        QTest::newRow("user label, centred, fixed") << QStringLiteral(">> kelvor <<") << 0 << false << centreTop
                                                    << Size::Fixed;
        QTest::newRow("right to left") << QStringLiteral("תווית") << 0 << false << centreTop << Size::Fixed;
        QTest::newRow("right to left, fitted") << QStringLiteral("Datei = עברית.plt") << 13 << true << left
                                               << Size::Fitted;
        QTest::newRow("cut by its box") << QStringLiteral("Datei = ein sehr langer Name.out") << 0 << false
                                        << left << Size::Fixed;
        QTest::newRow("empty, fixed box") << QString() << 0 << false << rightTop << Size::Fixed;
        // Here the caption is a null string, and the box is left to auto size.
        QTest::newRow("never given a text") << QString() << 0 << false << left << Size::Fitted;
    }
    void drawnAsAQLabel()
    {
        QFETCH(QString, caption);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(int, alignment);
        QFETCH(Size, size);
        const QRgb colour = qRgb(128, 0, 0);
        QWidget surface;
        surface.resize(Canvas::drawingWidth, Canvas::drawingHeight);
        Drawing drawing(&surface, surface.font());
        CanvasLabel l(drawing, QString(), colour);
        // A place away from the corner, so that drawing at a wrong offset shows up in the
        // comparison.
        l.move(37, 21);
        if (bold) {
            QFont f = l.font();
            f.setBold(true);
            l.setFont(f);
        }
        // setFontSize takes points: 13 pixels become 13 * 72 / 96 = 9.75.
        if (pixelSize)
            l.setFontSize(pixelSize * 72.0 / 96.0);
        if (size == Size::Fixed) {
            // Auto size goes off before the box is set, so that the caption set further down does
            // not fit it again.
            l.setAutoSize(false);
            l.resize(134, 13);
        }
        l.setAlignment(Qt::Alignment(alignment));
        l.setCaption(caption);

        QLabel old(caption, &surface);
        likeTheOldLabel(old, l, colour);
        if (size == Size::Fitted) {
            const QSize hint = old.sizeHint();
            // The QLabel works out its hint from its own text and font, which makes it an
            // independent measure for the fit.
            QCOMPARE(l.sizeHint(), hint);
            // An empty text still gives a box of the hint's height, but of width 0.
            QCOMPARE(l.size(), QSize(caption.isEmpty() ? 0 : hint.width(), hint.height()));
        }

        // On a grey ground, so that the white box shows.
        QImage drawn(surface.size(), QImage::Format_RGB32);
        drawn.fill(Qt::gray);
        QImage expected = drawn.copy();
        {
            // The inner block ends both painters before the images are compared.
            QPainter p(&drawn);
            l.paint(p);
            QPainter q(&expected);
            // The QLabel is never shown; render() draws it all the same, moved to its place on the
            // surface. DrawWindowBackground is left out, so the white box comes from the label's
            // own background filling.
            old.render(&q, old.pos(), QRegion(), QWidget::DrawChildren);
        }
        QVERIFY(drawn == expected);
        // Two untouched grey images would be equal as well; white pixels prove that a box was
        // drawn, unless it has no area.
        QVERIFY(l.size().isEmpty() || countPixels(drawn, qRgb(255, 255, 255)) > 0);
    }

    // Where no window shows a label, its fits are worked out later; the box
    // must be the one fitting at once gives.
    void fitLaterGivesTheSameBox_data()
    {
        QTest::addColumn<int>("script");
        QTest::newRow("bold and sized after it was made") << 0;
        QTest::newRow("anchored right, then left") << 1;
        QTest::newRow("font set with no fit after it") << 2;
        QTest::newRow("changed while hidden") << 3;
        QTest::newRow("fitted, then fixed") << 4;
    }
    void fitLaterGivesTheSameBox()
    {
        QFETCH(int, script);
        QObject shownOwner, unseenOwner;
        Drawing shown(&shownOwner, windowFont());
        // This drawing counts as shown, so its labels are fitted at once. The other one gets no
        // such function and leaves its fits for later.
        shown.setShownTo([](const QWidget*) { return true; });
        Drawing unseen(&unseenOwner, windowFont());
        CanvasLabel now(shown, QStringLiteral("Datei = yagi.out"), qRgb(0, 0, 0));
        CanvasLabel later(unseen, QStringLiteral("Datei = yagi.out"), qRgb(0, 0, 0));
        play(now, script);
        play(later, script);
        // The late label is first asked for its box here, after the whole script, so all its
        // pending fits must come out as if made one by one.
        QCOMPARE(later.geometry(), now.geometry());
        QCOMPARE(unseen.snapshot(), shown.snapshot());
    }

    void hiddenLabelIsNotDrawn()
    {
        QWidget surface;
        Drawing drawing(&surface, surface.font());
        CanvasLabel l(drawing, QStringLiteral("0°"), qRgb(0, 0, 255));
        l.hide();
        QImage drawn(64, 32, QImage::Format_RGB32);
        // On grey, even an empty white box of the label would change the image.
        drawn.fill(Qt::gray);
        const QImage before = drawn.copy();
        QPainter p(&drawn);
        l.paint(p);
        p.end();
        QVERIFY(drawn == before);
        QVERIFY(l.isHidden());
        // The surface itself is never shown, so the question is put relative to it: only the
        // label's own hiding can make the answer no.
        QVERIFY(!l.isVisibleTo(&surface));
    }

    void windowShowsTheSnapshot()
    {
        frmHaupt w(QStringLiteral("-f") + testData("nec81/yagi3_14_fs361.out"));
        MainCommands& c = w.commands();
        // The path is queued before the menu item runs, because the item takes it from the
        // scripted dialog.
        scriptDialogs(c.dialog()).answers << testData("nec81/dipole14_fs181.plt");
        runItem(w, "mnuDateiVergleichen");
        runItem(w, "mnuVergleichen");
        runItem(w, "mnuSichtbar");
        w.show();
        // Grabbing waits until the window is really on the screen, with its layout done.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Images of different formats never compare equal, so both are brought to RGB32 first.
        const QImage shown = c.canvas().surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shot = c.canvas().snapshot().convertToFormat(QImage::Format_RGB32);
        QVERIFY(shot != c.canvas().image());  // the labels are on it
        QVERIFY(shown == shot);
    }
};

QTEST_MAIN(tst_CanvasLabel)
#include "tst_canvaslabel.moc"
