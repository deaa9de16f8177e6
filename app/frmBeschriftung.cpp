#include "frmBeschriftung.h"

#include "CanvasLabel.h"
#include "Twips.h"
#include "ShippedFonts.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

frmBeschriftung::frmBeschriftung(CanvasLabel& beschriftung)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      beschriftung_(&beschriftung)
{
    setObjectName(QStringLiteral("frmBeschriftung"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Beschriftung:"));
    setFont(windowFont());
    resize(px(4080), px(915));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(0, 0, px(4695), px(375));
    Text1->setMaxLength(50);

    okButton = new QPushButton(tr("ok"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(px(1320), px(480), px(1455), px(375));
    connect(okButton, &QPushButton::clicked, this, &frmBeschriftung::okButton_Click);

    Form_Load();
}

void frmBeschriftung::Form_Load()
{
    if (beschriftung_)
        Text1->setText(beschriftung_->caption());
}

void frmBeschriftung::okButton_Click()
{
    if (beschriftung_)
        beschriftung_->setCaption(Text1->text());
    close();
}

// The text box and the button leave Enter and Escape to their window.
void frmBeschriftung::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        okButton_Click();
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void frmBeschriftung::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        if (const QScreen* s = screen()) {
            QRect r = frameGeometry();
            r.moveCenter(s->availableGeometry().center());
            move(r.topLeft());
        }
    }
    QWidget::showEvent(event);
}
