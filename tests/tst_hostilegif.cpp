// Damaged GIF files for the about window's frame loader: each one ends in a
// clear message or in frames, never in a crash; element 0 keeps its place.
#include "AnimGifLaden.h"
#include "ImageArray.h"
#include "MessageBox.h"

#include <QLabel>
#include <QTest>

#include <memory>

namespace {
const QString hostile = QStringLiteral(LOBARA_TEST_DATA "/hostile/gif/");
}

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

private:
    QStringList meldungen_;
};

QTEST_MAIN(tst_HostileGif)
#include "tst_hostilegif.moc"
