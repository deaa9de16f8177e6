#pragma once

#include <QStatusBar>

#include <array>

class QLabel;
class QTimer;

// Eight panels, numbered from 1; panels 7 and 8 keep the time and the date current.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int panelCount = 8;

    explicit StatusBar(QWidget* parent = nullptr);

    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;
    // Starts the clock of panels 7 and 8; nothing ticks before the window shows.
    void startClock();

private:
    void tick();

    std::array<QLabel*, panelCount> panels_{};
    QTimer* clock_ = nullptr;
};
