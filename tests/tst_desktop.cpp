// What the desktop sees of Lobara's window: its icon, built into the program.
#include "frmHaupt.h"

#include <QPixmap>
#include <QTest>

class tst_Desktop : public QObject {
    Q_OBJECT
private slots:
    void windowHasTheIcon()
    {
        frmHaupt w;
        w.show();  // the icon is set as the window is shown
        const QIcon icon = w.windowIcon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
        // The polar diagram: a white dB disc with the blue lobe on it.
        const QImage image = icon.pixmap(48, 48).toImage();
        QCOMPARE(image.pixelColor(6, 24).alpha(), 255);
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        bool blau = false;
        for (int x = 24; x < 48 && !blau; ++x)
            blau = qBlue(image.pixel(x, 24)) > 120 && qRed(image.pixel(x, 24)) < 60;
        QVERIFY(blau);
    }

    // The window shows the pixels of the PNGs the icon theme gets.
    void windowIconIsTheThemeIcon()
    {
        frmHaupt w;
        w.show();
        for (int size : {16, 32, 48}) {
            const QImage png(QStringLiteral(LOBARA_ICON_DIR "/lobara-%1.png").arg(size));
            QVERIFY(!png.isNull());
            QCOMPARE(w.windowIcon().pixmap(size, size).toImage(), QPixmap::fromImage(png).toImage());
        }
    }
};

QTEST_MAIN(tst_Desktop)
#include "tst_desktop.moc"
