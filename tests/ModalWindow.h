#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs command, which opens a modal window, hands that window to inspect as
// soon as it shows, and closes it afterwards whatever inspect did. Returns
// whether a modal window showed at all.
inline bool whileModal(const std::function<void()>& command, const std::function<void(QWidget*)>& inspect)
{
    bool seen = false;
    int tries = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w && ++tries < 200)
            return;
        poll.stop();
        if (!w)
            return;
        seen = true;
        inspect(w);
        if (QApplication::activeModalWidget() == w)
            w->close();
    });
    poll.start();
    command();
    poll.stop();
    return seen;
}
