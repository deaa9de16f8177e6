// What every Lobara program sets at start: the shipped font for every widget,
// and Qt's own dialog texts in German.
#include "ApplicationSetup.h"
#include "ShippedFonts.h"
#include "WindowText.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

class TestApplicationSetup : public QObject {
    Q_OBJECT

private slots:
    void fontComesFromTheFilesBesideTheProgram()
    {
        // Not installed on the system: only the shipped files can give it.
        QVERIFY(loadShippedFonts());
        QVERIFY(QFile::exists(shippedFontFolders().constFirst() + QStringLiteral("/LiberationSansNarrow-Regular.ttf")));
        QCOMPARE(QFontInfo(windowFont()).family(), QString::fromLatin1(shippedFontFamily));
        QFont bold = windowFont();
        bold.setBold(true);
        QCOMPARE(QFontInfo(bold).family(), QString::fromLatin1(shippedFontFamily));
        QVERIFY(QFontInfo(bold).bold());
        QCOMPARE(QFontInfo(windowFont()).pixelSize(), 11);  // 8.25 pt at 96 dpi
    }

    void everyWidgetGetsTheShippedFont()
    {
        // A desktop's own choice, as a platform theme would set it.
        QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
        useShippedFont();
        QMenu menu;  // a popup: a window of its own, not a child of the main window
        QLabel label;
        QDialogButtonBox box(QDialogButtonBox::Ok);
        for (QWidget* w : std::initializer_list<QWidget*>{&menu, &label, box.button(QDialogButtonBox::Ok)}) {
            QCOMPARE(QFontInfo(w->font()).family(), QString::fromLatin1(shippedFontFamily));
            QCOMPARE(QFontInfo(w->font()).pixelSize(), 11);
        }
    }

    void qtDialogsSpeakGerman()
    {
        QVERIFY(useQtGermanTexts());
        // Built as the open and save dialogs are, never shown.
        QFileDialog dialog(nullptr, QStringLiteral("Öffnen einer NEC81-Datei"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        QVERIFY(lookIn);
        QCOMPARE(lookIn->text(), QStringLiteral("Suchen in:"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(buttons->button(QDialogButtonBox::Open)->text(), QStringLiteral("&Öffnen"));
    }
};

QTEST_MAIN(TestApplicationSetup)
#include "tst_applicationsetup.moc"
