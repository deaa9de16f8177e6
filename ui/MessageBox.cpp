#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {
MessageHandler& handler()
{
    static MessageHandler h;
    return h;
}

QuestionHandler& questionHandler()
{
    static QuestionHandler h;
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

bool MsgBoxYesNo(const QString& text)
{
    if (questionHandler())
        return questionHandler()(text);
    // Where messages are recorded rather than shown, so is a question, and the answer is No.
    if (handler()) {
        handler()(text);
        return false;
    }
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

QuestionHandler setQuestionHandler(QuestionHandler h)
{
    std::swap(questionHandler(), h);
    return h;
}
