/*
 * Sends a text to the installed handler, or blocks in a message box when that handler is empty.
 */
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {
MessageHandler& handler()
{
    static MessageHandler h;
    return h;
}
}  // namespace

void MsgBox(const QString& text)
{
    if (handler()) {
        handler()(text);
        return;
    }
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);  // a file name like "<img src=...>" is shown, not rendered
    box.exec();
}

MessageHandler setMessageHandler(MessageHandler h)
{
    // After the swap h holds the previous handler, empty if none was set.
    std::swap(handler(), h);
    return h;
}
