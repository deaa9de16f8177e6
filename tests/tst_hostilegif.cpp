// Damaged GIF files for the about window's frame loader: each one ends in a
// clear message or in frames, never in a crash; element 0 keeps its place.
#include "AnimGifLaden.h"
#include "GifBytes.h"
#include "ImageArray.h"
#include "MessageBox.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/resource.h>

namespace {
const QString hostile = QStringLiteral(LOBARA_TEST_DATA "/hostile/gif/");

const QList<QRgb> colours{qRgb(255, 255, 255), qRgb(0, 0, 255), qRgb(255, 0, 0), qRgb(0, 0, 0)};

// A frame that declares its size but carries a single pixel: LZW makes a
// blank frame of any size almost as small.
GifFrame declared(int width, int height, bool control = true)
{
    GifFrame f = solidFrame(0, 0, 1, 1, 1);
    f.width = width;
    f.height = height;
    f.control = control;
    return f;
}

std::vector<GifFrame> repeated(int count, const GifFrame& frame) { return std::vector<GifFrame>(std::size_t(count), frame); }

// The peak resident memory of this process so far.
qint64 peakBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}
}  // namespace

class tst_HostileGif : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setMessageHandler([this](const QString& text) { meldungen_ << text; }); }
    void cleanupTestCase() { setMessageHandler({}); }

    void damagedGif_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<int>("elemente");
        // Qt decodes what there is of the cut frame; the animation keeps its two frames.
        QTest::newRow("cut in the middle of a frame") << "atom_abgeschnitten.gif" << QString() << 2;
        // The marker in the table cuts the front part short: no frame can be decoded.
        QTest::newRow("marker in the colour table")
            << "marke_in_farbtabelle.gif" << "Fehler Nummer. 6 beim Lesen der Datei." << 1;
    }
    void damagedGif()
    {
        QFETCH(QString, name);
        QFETCH(QString, meldung);
        QFETCH(int, elemente);
        QWidget fenster;
        auto* erstes = new QLabel(&fenster);
        erstes->setGeometry(8, 16, 100, 58);
        ImageArray bilder(erstes);
        meldungen_.clear();
        LetztesBild = 5;
        const bool geladen = AnimGifLaden(hostile + name, bilder);
        QCOMPARE(geladen, meldung.isEmpty());
        QCOMPARE(meldungen_, meldung.isEmpty() ? QStringList() : QStringList{meldung});
        QCOMPARE(bilder.count(), elemente);
        QCOMPARE(LetztesBild, geladen ? elemente - 1 : 5);
        QCOMPARE(bilder.element(0), erstes);
        QCOMPARE(erstes->pos(), QPoint(8, 16));
    }

    // Pictures that would cost gigabytes once decoded, in a few kilobytes each:
    // refused before the first frame is decoded, so the peak memory hardly grows.
    void costlyGif_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a huge logical screen") << gifBytes(4000, 60, colours, {declared(1, 1)});
        QTest::newRow("a huge frame on a small screen") << gifBytes(100, 60, colours, {declared(1, 1), declared(60, 4000)});
        QTest::newRow("40 frames of 4000 x 4000")
            << gifBytes(4000, 4000, colours, repeated(40, declared(4000, 4000)));
        QTest::newRow("thousands of frames") << gifBytes(2, 2, colours, repeated(5000, declared(1, 1)));
        QTest::newRow("small frames adding up on a large screen")
            << gifBytes(2000, 2000, colours, repeated(17, declared(1, 1)));
        QTest::newRow("frames each within bounds but adding up")
            << gifBytes(1800, 1800, colours, repeated(21, declared(1800, 1800)));
        // No screen: the decoder makes the picture as large as the image in front of the first frame.
        QTest::newRow("a huge image in front of the first frame")
            << gifBytes(0, 0, colours, {declared(4000, 4000, false), declared(1, 1)});
    }
    void costlyGif()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(bytes.size() < 256 * 1024);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("atom.gif"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        QWidget fenster;
        auto* erstes = new QLabel(&fenster);
        ImageArray bilder(erstes);
        QVERIFY(bilder.load(1));
        meldungen_.clear();
        LetztesBild = 5;
        const qint64 vorher = peakBytes();
        const bool geladen = AnimGifLaden(pfad, bilder);
        QVERIFY2(peakBytes() - vorher < 32 * 1024 * 1024, qPrintable(QString::number(peakBytes() - vorher)));
        QVERIFY(!geladen);
        QCOMPARE(meldungen_, QStringList{"Fehler Nummer. 7 beim Lesen der Datei."});
        QCOMPARE(bilder.count(), 1);
        QVERIFY(erstes->pixmap().isNull());
        QCOMPARE(LetztesBild, 5);
    }

    // A file larger than any animation needs is not read at all.
    void hugeFileIsNotRead()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("atom.gif"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(gifBytes(2, 2, colours, {declared(1, 1)})));
        QVERIFY(f.resize(GifLimits::fileBytes + 1));  // sparse: costs no disk
        f.close();
        QWidget fenster;
        ImageArray bilder(new QLabel(&fenster));
        meldungen_.clear();
        const qint64 vorher = peakBytes();
        QVERIFY(!AnimGifLaden(pfad, bilder));
        QVERIFY(peakBytes() - vorher < 8 * 1024 * 1024);
        QCOMPARE(meldungen_, QStringList{"Fehler Nummer. 7 beim Lesen der Datei."});
    }

private:
    QStringList meldungen_;
};

QTEST_MAIN(tst_HostileGif)
#include "tst_hostilegif.moc"
