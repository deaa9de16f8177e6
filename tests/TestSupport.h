#pragma once

#include "ScriptedDialogs.h"
#include "MessageBox.h"

#include <QAction>
#include <QImage>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <memory>

// Collects message box texts for as long as it lives; a question's text too,
// answered from answers in turn (No once they run out).
class MessageRecorder {
public:
    QStringList texts;
    QStringList questions;
    QList<bool> answers;
    MessageRecorder()
    {
        previous_ = setMessageHandler([this](const QString& t) { texts << t; });
        previousQuestion_ = setQuestionHandler([this](const QString& t) {
            questions << t;
            return !answers.isEmpty() && answers.takeFirst();
        });
    }
    ~MessageRecorder()
    {
        setMessageHandler(previous_);
        setQuestionHandler(previousQuestion_);
    }

private:
    MessageHandler previous_;
    QuestionHandler previousQuestion_;
};

// Every pixel of a colour, row by row.
inline QList<QPoint> pixelsOf(const QImage& image, QRgb colour)
{
    QList<QPoint> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                out << QPoint(x, y);
    return out;
}

inline int countPixels(const QImage& image, QRgb colour) { return int(pixelsOf(image, colour).size()); }

inline bool hasPixel(const QImage& image, QRgb colour) { return !pixelsOf(image, colour).isEmpty(); }

inline QString testData(const QString& name) { return QStringLiteral(LOBARA_TEST_DATA "/") + name; }

// Runs a menu item of a window as a click would, by the item's object name.
inline void runItem(QWidget& window, const char* name)
{
    QAction* item = window.findChild<QAction*>(QString::fromUtf8(name));
    if (!item)
        qFatal("no menu item %s", name);
    item->trigger();
}
