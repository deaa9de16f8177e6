/*
 * Lays out the about window at fixed places in twips and plays the GIF in it. The constructor
 * makes the widgets and the timer, then calls Form_Load, which fills Image1 through AnimGifLaden
 * and starts the timer only if that succeeded. From then on each tick moves Bild on by one
 * element, up to the global LetztesBild that the load has set, and wraps to 0.
 */
#include "frmAutor.h"

#include "AnimGifLaden.h"
#include "AtomIcon.h"
#include "Twips.h"
#include "ShippedFonts.h"
#include "WindowText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

QLabel* label(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* l = new QLabel(text, parent);
    // Otherwise the label would guess the format and could take text that looks like markup as
    // rich text.
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(px(left), px(top), px(width), px(height));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

}  // namespace

QString atomGifIn(const QString& folder)
{
    const QString separator = folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
    return folder + separator + QStringLiteral("atom.gif");
}

// Image1_0 is declared before Image1, so the label exists when the array takes it. On destruction
// Image1 goes before the QDialog base, which deletes the remaining child widgets.
frmAutor::frmAutor(QWidget* owner, const QString& programmOrdner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Image1_0(new QLabel(this)),
      Image1(Image1_0)
{
    setObjectName(QStringLiteral("frmAutor"));
    setWindowTitle(tr("Lobara  Autor Info"));
    setWindowIcon(atomIcon());
    setFont(windowFont());
    resize(px(4680), px(2460));

    Image1_0->setObjectName(QStringLiteral("Image1_0"));
    Image1_0->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1_0->setLineWidth(1);
    Image1_0->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1_0->setGeometry(px(120), px(240), px(1500), px(870));

    Label2 = label(this, tr("Projekt Lobara"), 1920, 240, 2655, 255);
    Label3 = label(this, tr("Rufzeichen kelvor"), 1920, 600, 2655, 255);
    Label4 = label(this, tr("Antennendiagramm-Betrachter"), 1920, 960, 2655, 255);
    QFont unterstrichen = Label4->font();
    unterstrichen.setUnderline(true);
    Label4->setFont(unterstrichen);
    Label5 = label(this, tr("Quelltext: Archiv"), 120, 1440, 1695, 255);
    Label6 = label(this, tr("lobara (Projektseite)"), 1920, 1440, 2295, 255);

    for (QLabel* l : {Label2, Label3, Label4, Label5, Label6})
        growToText(l);

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(px(1680), px(1920), px(1215), px(375));
    connect(OKButton, &QPushButton::clicked, this, &frmAutor::OKButton_Click);

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &frmAutor::Timer1_Timer);

    // Stays last: Form_Load needs Timer1, and loading processes events while the window is already
    // built.
    Form_Load(programmOrdner.isEmpty() ? QCoreApplication::applicationDirPath() : programmOrdner);
}

frmAutor::~frmAutor() = default;

void frmAutor::Form_Load(const QString& programmOrdner)
{
    GifPfad = atomGifIn(programmOrdner);
    Timer1->stop();
    if (AnimGifLaden(GifPfad, Image1)) {
        Bild = 0;
        // Each picture stands for 100 ms; delays stored in the GIF are not read.
        Timer1->setInterval(100);
        Timer1->start();
    }
}

void frmAutor::Timer1_Timer()
{
    // With three frames LetztesBild is 2: the ticks lead from 0 to 1, from 1 to 2, then through
    // the else branch back to 0.
    if (Bild < LetztesBild) {
        Image1.setVisible(Bild, false);
        Bild = Bild + 1;
        Image1.setVisible(Bild, true);
    } else {
        Bild = 0;
        for (int k = 1; k < Image1.count(); ++k)
            Image1.setVisible(k, false);
        Image1.setVisible(0, true);
    }
}

void frmAutor::OKButton_Click() { accept(); }
