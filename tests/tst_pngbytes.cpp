// lobara-render writes its PNG files itself: every reader must get back the
// very pixels, and the resolution, of the picture.
#include "PngBytes.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTest>

// Encodes a picture with pngBytes and decodes it with Qt's own PNG reader, so the encoder is not
// checked against itself.
class tst_PngBytes : public QObject {
    Q_OBJECT
private slots:
    void readBackPixelForPixel_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("noise");
        QTest::newRow("canvas, flat colours") << QSize(533, 413) << false;
        QTest::newRow("canvas, every value") << QSize(533, 413) << true;
        QTest::newRow("one pixel") << QSize(1, 1) << true;
        QTest::newRow("one wide row") << QSize(3000, 1) << true;
    }
    void readBackPixelForPixel()
    {
        QFETCH(QSize, size);
        QFETCH(bool, noise);
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // The fixed seed gives the same noise in each run, so a failure can be repeated.
        QRandomGenerator random(7);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (noise || (x + y) % 17 == 0)
                    picture.setPixel(x, y, noise ? (random.generate() | 0xFF000000u) : qRgb(0, 0, 128));
        // 3780 dots per metre is about 96 dpi. PNG stores whole pixels per metre, so the value
        // must return exactly.
        picture.setDotsPerMeterX(3780);
        picture.setDotsPerMeterY(3780);

        QByteArray png = pngBytes(picture);
        // QImageReader opens the buffer itself; png has to outlive it.
        QBuffer buffer(&png);
        QImageReader reader(&buffer, "png");
        const QImage back = reader.read();
        QVERIFY2(!back.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(back.size(), size);
        // The reader may choose another pixel format, so the picture is converted before
        // comparing.
        QVERIFY(back.convertToFormat(QImage::Format_RGB32) == picture);
        QCOMPARE(back.dotsPerMeterX(), 3780);
        QCOMPARE(back.dotsPerMeterY(), 3780);
    }
};

QTEST_MAIN(tst_PngBytes)
#include "tst_pngbytes.moc"
