#include "StatusBar.h"

#include "Twips.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace {
constexpr int panelTwips[StatusBar::panelCount] = {651, 550, 2161, 701, 701, 1401, 800, 950};
}

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent)
{
    setFixedHeight(px(255));
    setSizeGripEnabled(false);
    setContentsMargins(0, 0, 0, 0);
    // The panels are narrow; a pixel less of type keeps the date whole.
    QFont f = font();
    f.setPixelSize(10);
    setFont(f);
    // The panels abut, as their widths are given: in one row of their own, not
    // as items of the status bar, which would put the style's spacing between
    // them and make the bar (and so the window) wider than its client area.
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < panelCount; ++i) {
        auto* label = new QLabel(row);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setFixedWidth(px(panelTwips[i]));
        label->setTextFormat(Qt::PlainText);
        label->setIndent(1);
        layout->addWidget(label);
        panels_[i] = label;
    }
    layout->addStretch();
    addWidget(row, 1);
    setPanelText(1, tr("Status:"));
    setPanelText(2, QStringLiteral("0"));
    setPanelText(4, QStringLiteral("° "));
    setPanelText(5, QStringLiteral("dB"));
    tick();
}

void StatusBar::setPanelText(int panel, const QString& text)
{
    if (panel >= 1 && panel <= panelCount)
        panels_[panel - 1]->setText(text);
}

QString StatusBar::panelText(int panel) const
{
    if (panel >= 1 && panel <= panelCount)
        return panels_[panel - 1]->text();
    return {};
}

void StatusBar::startClock()
{
    if (clock_)
        return;
    clock_ = new QTimer(this);
    connect(clock_, &QTimer::timeout, this, &StatusBar::tick);
    clock_->start(1000);
}

void StatusBar::tick()
{
    const QDateTime now = QDateTime::currentDateTime();
    setPanelText(7, now.toString(QStringLiteral("HH:mm")));
    setPanelText(8, now.toString(QStringLiteral("dd.MM.yyyy")));
}
