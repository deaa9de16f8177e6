/*
 * Checks which GIF path frmAutor uses, how its timer steps through the frames and what happens
 * when the GIF is absent. The stepping test writes a GIF into a temporary folder and calls
 * Timer1_Timer itself, so no result depends on the clock. The last test goes through the menu
 * command of an frmHaupt and collects the messages with a handler that it swaps in and puts back.
 */
#include "AnimGifLaden.h"
#include "GifBytes.h"
#include "MessageBox.h"
#include "ModalWindow.h"
#include "frmAutor.h"
#include "MainCommands.h"
#include "frmHaupt.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The elements a user sees now.
QList<int> shown(const frmAutor& autor)
{
    // Every visible index is collected, so comparing with a one-element list also proves that the
    // other frames are hidden.
    QList<int> on;
    for (int k = 0; k < autor.Image1.count(); ++k)
        if (autor.Image1.visible(k))
            on << k;
    return on;
}

QByteArray animation(int frames)
{
    const QList<QRgb> palette{qRgb(255, 255, 255), qRgb(0, 0, 255), qRgb(255, 0, 0), qRgb(0, 0, 0)};
    std::vector<GifFrame> f;
    // k % 3 stays within the four palette entries and differs between neighbouring frames: four
    // frames get 0, 1, 2, 0.
    for (int k = 0; k < frames; ++k)
        f.push_back(solidFrame(0, 0, 6, 4, std::uint8_t(k % 3)));
    return gifBytes(6, 4, palette, f);
}

}  // namespace

class tst_Autor : public QObject {
    Q_OBJECT
private slots:
    void gifPfad_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        QTest::newRow("program folder") << "/opt/lobara" << "/opt/lobara/atom.gif";
        QTest::newRow("root gets no second separator") << "/" << "/atom.gif";
        QTest::newRow("drive root") << "C:/" << "C:/atom.gif";
    }
    void gifPfad()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QCOMPARE(atomGifIn(folder), path);
    }

    void timerShowsOneFrameAfterTheOther_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<QList<int>>("sequence");
        // The first entry is the state on opening, each further one the state after a tick: seven
        // entries make six ticks and two wraps.
        QTest::newRow("three frames cycle") << 3 << QList<int>{0, 1, 2, 0, 1, 2, 0};
        QTest::newRow("one frame stands still") << 1 << QList<int>{0, 0, 0};
    }
    void timerShowsOneFrameAfterTheOther()
    {
        QFETCH(int, frames);
        QFETCH(QList<int>, sequence);
        QTemporaryDir folder;
        QFile gif(folder.filePath("atom.gif"));
        QVERIFY(gif.open(QIODevice::WriteOnly));
        gif.write(animation(frames));
        // Closing flushes the buffered bytes, so the form finds the complete file.
        gif.close();

        // Opening twice starts the animation anew from frame 0.
        for (int opening = 0; opening < 2; ++opening) {
            frmAutor autor(nullptr, folder.path());
            QCOMPARE(autor.GifPfad, folder.filePath("atom.gif"));
            QCOMPARE(autor.Image1.count(), frames);
            QVERIFY(autor.Timer1->isActive());
            QCOMPARE(autor.Timer1->interval(), 100);
            QCOMPARE(shown(autor), QList<int>{0});
            for (int tick = 1; tick < sequence.size(); ++tick) {
                autor.Timer1_Timer();
                QCOMPARE(shown(autor), QList<int>{sequence[tick]});
            }
        }
    }

    void missingAtomGifOpensWithoutAnimation()
    {
        QStringList messages;
        const MessageHandler old = setMessageHandler([&](const QString& t) { messages << t; });
        frmHaupt window;
        // A failing QVERIFY inside the lambda leaves only the lambda; checked then stays false and
        // fails the test below.
        bool checked = false;
        const bool opened = whileModal([&] { window.commands().mnuAutor_Click(); }, [&](QWidget* w) {
            auto* autor = qobject_cast<frmAutor*>(w);
            QVERIFY(autor);
            QCOMPARE(autor->parentWidget(), &window);
            QCOMPARE(autor->windowTitle(), QString("Lobara  Autor Info"));
            QVERIFY(!autor->Timer1->isActive());
            QVERIFY(autor->Image1_0->pixmap().isNull());
            QVERIFY(autor->Image1.visible(0));
            autor->OKButton->click();
            checked = true;
        });
        // Put back before the checks, since a failing one returns at once and would leave a
        // handler that refers to the dead local list.
        setMessageHandler(old);
        QVERIFY(opened);
        QVERIFY(checked);
        QCOMPARE(messages,
                 QStringList{"Datei " + QCoreApplication::applicationDirPath() + "/atom.gif nicht gefunden."});
        QVERIFY(!window.findChild<frmAutor*>());
    }
};

QTEST_MAIN(tst_Autor)
#include "tst_autor.moc"
