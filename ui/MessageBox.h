#pragma once

#include <QString>

#include <functional>

// The program's one message box: modal, information icon, OK only.
void MsgBox(const QString& text);

// A question with Yes and No, Yes the default: true where the user answers Yes.
bool MsgBoxYesNo(const QString& text);

// Replaces how MsgBox shows its text (tests record instead of popping up);
// returns the handler that was in force. An empty handler restores the box.
using MessageHandler = std::function<void(const QString&)>;
MessageHandler setMessageHandler(MessageHandler handler);

// Replaces how MsgBoxYesNo asks (tests answer from a script); returns the
// handler that was in force. An empty handler restores the box, or, where a
// message handler is in force, hands the question to it and answers No.
using QuestionHandler = std::function<bool(const QString&)>;
QuestionHandler setQuestionHandler(QuestionHandler handler);
