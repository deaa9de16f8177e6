/*
 * Loads hand-made and real GIF files through AnimGifLaden and checks what arrives in the
 * ImageArray. Before every test, init builds a fresh label as element zero and resets the message
 * list and LetztesBild, a global that would otherwise carry over. A test then writes its bytes to
 * a temporary folder, loads them and compares element count, positions in twips, pixels and
 * messages. After a success LetztesBild is the index of the last element; after a failure it must
 * keep its old value.
 */
#include "AnimGifLaden.h"
#include "GifBytes.h"
#include "ImageArray.h"
#include "MessageBox.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString keineGifDatei = QStringLiteral("Bei der gewaehlten Datei handelt es sich nicht um eine Gif-Datei.");

const QRgb weiss = qRgb(255, 255, 255);
const QRgb blau = qRgb(0, 0, 255);
const QRgb rot = qRgb(255, 0, 0);
const QRgb schwarz = qRgb(0, 0, 0);
const QRgb magenta = qRgb(255, 0, 255);
// A table that ends in black, as most writers' do: the zero byte before the
// first extension is what the loader finds it by.
const QList<QRgb> palette{weiss, blau, rot, schwarz};

// A blue full-screen frame, a 4 x 2 one at (10, 20) and a red 3 x 3 one at (20, 0). Index 1 is
// blue in the global table but magenta in the second frame's own, so decoding with the wrong table
// shows up as blue.
QByteArray threeFrames()
{
    GifFrame second = solidFrame(10, 20, 4, 2, 1);
    second.localColours = {magenta, magenta, magenta, schwarz};
    return gifBytes(30, 30, palette, {solidFrame(0, 0, 30, 30, 1), second, solidFrame(20, 0, 3, 3, 2)});
}

QByteArray oneFrame(std::uint8_t colour = 2) { return gifBytes(4, 3, palette, {solidFrame(0, 0, 4, 3, colour)}); }

QImage pictureOf(const ImageArray& images, int index)
{
    // In RGB32 pixel() reports alpha 255, as qRgb does, so comparisons depend on colour alone.
    return images.element(index)->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

bool allPixels(const QImage& image, QRgb colour)
{
    // An image without pixels passes too, so a size check beside the call is what rules out an
    // empty picture.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

}  // namespace

class tst_AnimGif : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir;
    std::unique_ptr<QWidget> host;
    QLabel* first = nullptr;
    std::unique_ptr<ImageArray> images;
    QStringList messages;

    // Writes bytes under name in the temporary folder and returns the path. Opening truncates, so
    // a name can be reused with shorter content, and the file is closed before the caller gets the
    // path.
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Installed once for the whole run; the texts land in messages instead of a box that would
        // wait for a click.
        setMessageHandler([this](const QString& text) { messages << text; });
    }

    void init()
    {
        host = std::make_unique<QWidget>();
        first = new QLabel(host.get());
        first->setFrameStyle(QFrame::Box | QFrame::Plain);
        first->setGeometry(8, 16, 100, 58);  // 120, 240 twips
        images = std::make_unique<ImageArray>(first);
        messages.clear();
        LetztesBild = 0;
    }

    void cleanup()
    {
        // The array goes before the host, because the host deletes the label the array was built
        // on.
        images.reset();
        host.reset();
    }

    void oneFrameGoesIntoElementZero()
    {
        QVERIFY(AnimGifLaden(file("one.gif", oneFrame()), *images));
        QCOMPARE(messages, QStringList());
        QCOMPARE(images->count(), 1);
        QCOMPARE(LetztesBild, 0);
        QCOMPARE(images->leftTwips(0), 120.0);
        QCOMPARE(images->topTwips(0), 240.0);
        const QImage picture = pictureOf(*images, 0);
        QCOMPARE(picture.size(), QSize(4, 3));
        QVERIFY(allPixels(picture, rot));
    }

    void laterFramesStandAtTheirOffsetAndShowOnlyTheirRectangle()
    {
        QVERIFY(AnimGifLaden(file("three.gif", threeFrames()), *images));
        QCOMPARE(messages, QStringList());
        QCOMPARE(images->count(), 3);
        QCOMPARE(LetztesBild, 2);
        // Loading leaves just the first frame showing.
        QVERIFY(images->visible(0));
        QVERIFY(!images->visible(1));
        QVERIFY(!images->visible(2));

        // Offsets count from element zero at 15 twips to the pixel: 10 and 20 pixels add 150 and
        // 300.
        QCOMPARE(images->leftTwips(1), 120.0 + 150.0);
        QCOMPARE(images->topTwips(1), 240.0 + 300.0);
        QCOMPARE(images->leftTwips(2), 120.0 + 300.0);
        QCOMPARE(images->topTwips(2), 240.0);

        QCOMPARE(pictureOf(*images, 0).size(), QSize(30, 30));
        QVERIFY(allPixels(pictureOf(*images, 0), blau));
        // Drawn from its own colour table; nothing of the screen around it.
        QCOMPARE(pictureOf(*images, 1).size(), QSize(4, 2));
        QVERIFY(allPixels(pictureOf(*images, 1), magenta));
        QCOMPARE(pictureOf(*images, 2).size(), QSize(3, 3));
        QVERIFY(allPixels(pictureOf(*images, 2), rot));
    }

    void aSecondCallUnloadsTheFirstCallsElements()
    {
        QVERIFY(AnimGifLaden(file("three.gif", threeFrames()), *images));
        QVERIFY(AnimGifLaden(file("one.gif", oneFrame(1)), *images));
        QCOMPARE(images->count(), 1);
        QCOMPARE(LetztesBild, 0);
        QVERIFY(allPixels(pictureOf(*images, 0), blau));
    }

    void missingFile_data()
    {
        QTest::addColumn<QString>("path");
        // The path is put between "Datei " and " nicht gefunden.", so an empty one leaves both
        // blanks side by side.
        QTest::newRow("empty path leaves two blanks") << QString();
        QTest::newRow("no such file") << QStringLiteral("/gibt/es/nicht.gif");
        QTest::newRow("a folder") << QDir::tempPath();
    }
    void missingFile()
    {
        QFETCH(QString, path);
        // Three frames are loaded first to show that a failed call leaves the earlier elements in
        // place.
        QVERIFY(AnimGifLaden(file("three.gif", threeFrames()), *images));
        messages.clear();
        QVERIFY(!AnimGifLaden(path, *images));
        QCOMPARE(messages, QStringList{"Datei " + path + " nicht gefunden."});
        QCOMPARE(images->count(), 3);
        QCOMPARE(LetztesBild, 2);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        GifFrame still = solidFrame(0, 0, 4, 3, 1);
        still.control = false;
        QTest::newRow("no graphic control extension") << gifBytes(4, 3, palette, {still}) << keineGifDatei;
        QTest::newRow("empty file") << QByteArray() << keineGifDatei;
        // Has the zero byte and extension start the loader looks for, but not the GIF signature.
        // The length is given because the literal contains zero bytes.
        QTest::newRow("not a GIF") << QByteArray("\x89PNG\r\n\x1a\n\x00\x21\xF9\x04\x00\x00\x00\x00\x00\x2C", 18)
                                   << keineGifDatei;
        // With white last, the byte before the first extension is 255 instead of zero.
        QTest::newRow("extension not after a zero byte")
            << gifBytes(4, 3, {schwarz, blau, rot, weiss}, {solidFrame(0, 0, 4, 3, 1)}) << keineGifDatei;
        const QByteArray three = threeFrames();
        // Finds the zero that ends the second frame's data, right before the third frame's
        // extension. Keeping 12 bytes from there stops after the descriptor's left offset, so top,
        // width and height are missing; keeping 3 stops before the extension's content. Two
        // complete frames in front do not make either load succeed.
        const qsizetype lastMarker = three.lastIndexOf(QByteArrayView("\x00\x21\xF9", 3));
        QTest::newRow("file ends in the last frame's descriptor")
            << three.left(lastMarker + 12) << QStringLiteral("Fehler Nummer. 6 beim Lesen der Datei.");
        QTest::newRow("file ends right after the last extension")
            << three.left(lastMarker + 3) << QStringLiteral("Fehler Nummer. 6 beim Lesen der Datei.");
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // A value none of these files could produce, so any write to it is noticed.
        LetztesBild = 7;
        QVERIFY(!AnimGifLaden(file("bad.gif", bytes), *images));
        QCOMPARE(messages, QStringList{message});
        QCOMPARE(LetztesBild, 7);
    }

    // Cut anywhere, the file gives a result or one of the messages, never a crash.
    void everyTruncationIsHandled()
    {
        const QByteArray three = threeFrames();
        // Either outcome is allowed at a given length, but it must be consistent: success means no
        // message and a matching last index, failure exactly one message and an untouched -1. The
        // array is not rebuilt between rounds, so each load also has to cope with what the
        // previous one left.
        for (qsizetype length = 0; length < three.size(); ++length) {
            messages.clear();
            LetztesBild = -1;
            const bool loaded = AnimGifLaden(file("cut.gif", three.left(length)), *images);
            if (loaded) {
                QVERIFY2(messages.isEmpty(), qPrintable(QString::number(length)));
                QCOMPARE(LetztesBild, images->count() - 1);
            } else {
                QVERIFY2(messages.size() == 1, qPrintable(QString::number(length)));
                QVERIFY2(messages[0] == keineGifDatei || messages[0].startsWith("Fehler Nummer. "),
                         qPrintable(messages[0]));
                QCOMPARE(LetztesBild, -1);
            }
        }
    }

    void aUsersTmpGifStaysUntouched()
    {
        QTemporaryDir work;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        // The explicit length keeps the embedded zero byte and what follows it.
        const QByteArray own("GIF89a mine \x00\x21\xF9 keep", 20);
        {
            QFile f("tmp.gif");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(own);
        }
        // Results are gathered first and checked after the old folder is restored, since a failing
        // check returns at once and would leave later tests running in the temporary folder.
        const bool loaded = AnimGifLaden(file("three.gif", threeFrames()), *images);
        QFile f("tmp.gif");
        const bool opened = f.open(QIODevice::ReadOnly);
        const QByteArray after = f.readAll();
        const QStringList left = QDir(work.path()).entryList(QDir::Files);
        QDir::setCurrent(before);
        QVERIFY(loaded);
        QVERIFY(opened);
        QCOMPARE(after, own);
        // Nothing else may be left behind in the working folder either.
        QCOMPARE(left, QStringList{"tmp.gif"});
    }

    // An optimised GIF keeps only what changes in each frame: every element,
    // at its place, must show exactly those pixels of the full frame.
    void optimisedFramesMatchTheFullFrames()
    {
        QVERIFY(AnimGifLaden(LOBARA_TEST_DATA "/gif/atom_optimized.gif", *images));
        QImageReader full(LOBARA_ATOM_GIF);
        QCOMPARE(images->count(), full.imageCount());
        QVERIFY(images->count() >= 8 && images->count() <= 16);
        for (int k = 0; k < images->count(); ++k) {
            // Each read() moves on to the next frame, so the reader stays in step with k.
            const QImage frame = full.read().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(frame.size(), QSize(98, 56));
            // ARGB32 here, not pictureOf, because the alpha is needed to tell which pixels the
            // frame really sets.
            const QImage part = images->element(k)->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
            // Back from twips to pixels, relative to element zero: a left of 270 against 120 gives
            // 10.
            const QPoint at((images->leftTwips(k) - images->leftTwips(0)) / 15, (images->topTwips(k) - images->topTwips(0)) / 15);
            QVERIFY(QRect(QPoint(0, 0), frame.size()).contains(QRect(at, part.size())));
            int opaque = 0;
            for (int y = 0; y < part.height(); ++y)
                for (int x = 0; x < part.width(); ++x)
                    if (qAlpha(part.pixel(x, y)) == 255) {
                        ++opaque;
                        QCOMPARE(part.pixel(x, y), frame.pixel(at + QPoint(x, y)));
                    }
            // Without this a fully transparent element would pass with no pixel compared.
            QVERIFY(opaque > 0);
        }
    }

    void theProgramsAtomGifLoadsEveryFrame()
    {
        QVERIFY(AnimGifLaden(LOBARA_ATOM_GIF, *images));
        QCOMPARE(messages, QStringList());
        QCOMPARE(LetztesBild, images->count() - 1);
        QVERIFY(images->count() >= 8 && images->count() <= 16);
        // Here every frame covers the full picture, so no element is shifted from the first
        // label's place.
        for (int k = 0; k < images->count(); ++k) {
            QCOMPARE(images->element(k)->pixmap().size(), QSize(98, 56));
            QCOMPARE(images->element(k)->pos(), first->pos());
        }
    }
};

// Supplies the QApplication that the labels and pixmaps need.
QTEST_MAIN(tst_AnimGif)
#include "tst_animgif.moc"
