#include "frmHilfe.h"

#include "CanvasLabel.h"
#include "Twips.h"
#include "ShippedFonts.h"
#include "WindowText.h"

#include <QLabel>
#include <QPushButton>

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(px(left), px(top), px(width), px(height));
    return l;
}

void underline(QLabel* l)
{
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
}

}  // namespace

frmHilfe::frmHilfe(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmHilfe"));
    setWindowTitle(tr("Lobara Hilfe"));
    setFont(windowFont());
    setFixedSize(px(6030), px(3585));

    Label1 = label(this, "Label1",
                   tr("Dieses Programm zeigt eine mit NEC81 erstellte Feldstärkendatei polar oder kartesisch."),
                   480, 120, 5055, 615);
    QFont fett = Label1->font();
    fett.setBold(true);
    fett.setPixelSize(pointsToPixels(9.75));
    Label1->setFont(fett);
    Label1->setWordWrap(true);

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameStyle(QFrame::NoFrame);
    Line1->setAutoFillBackground(true);
    QPalette schwarz = Line1->palette();
    schwarz.setColor(QPalette::Window, Qt::black);
    Line1->setPalette(schwarz);
    Line1->setGeometry(px(240), px(840) - 1, px(5760) - px(240), 2);

    Label2 = label(this, "Label2", tr("Antennen im freien Raum:"), 120, 1080, 1935, 255);
    underline(Label2);
    Label3 = label(this, "Label3", tr("PL 3,1,0,3;     RP 0,181,2,1000,0.0,0.0,1.0,90.0   oder"),
                   480, 1440, 5415, 255);
    Label4 = label(this, "Label4", QStringLiteral("PL 3,1,0,3;     RP 0,361,2,1000,0.0,0.0,1.0,90.0"),
                   480, 1680, 5415, 255);
    Label5 = label(this, "Label5", tr("Antennen über leitenden Grund:"), 120, 2160, 2655, 255);
    underline(Label5);
    Label6 = label(this, "Label6",
                   tr("PL 3,2,0,3;     RP 0,1,361,1000,(90.0 bis 0.0),0.0,1.0,1.0   und"),
                   480, 2520, 5535, 255);
    Label7 = label(this, "Label7", QStringLiteral("PL 3,1,0,3;     RP 0,181,1,1000,90.0,0.0,-1.0,0.0 "),
                   480, 2760, 5415, 255);

    for (QLabel* l : {Label1, Label2, Label3, Label4, Label5, Label6, Label7})
        growToText(l);
    // Above the first label, which may reach down to it.
    Line1->raise();

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(px(2400), px(3120), px(1215), px(375));
    connect(OKButton, &QPushButton::clicked, this, &frmHilfe::OKButton_Click);
}

void frmHilfe::OKButton_Click() { accept(); }
