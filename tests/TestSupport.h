#pragma once

#include "CommonDialog.h"
#include "MessageBox.h"

#include <QImage>
#include <QPoint>
#include <QPrinter>
#include <QStringList>

#include <memory>

// Answers the open and save dialogs from a list (an empty answer is a cancel)
// and keeps the properties each dialog was shown with.
class ScriptedDialogs : public DialogBackend {
public:
    QStringList answers;
    QList<DialogProperties> opened;
    QList<DialogProperties> saved;
    bool printerAnswer = false;
    QString printerOutput;  // where a confirmed print goes, as PDF

    QString open(DialogProperties& p) override
    {
        opened << p;
        return next();
    }
    QString save(DialogProperties& p) override
    {
        saved << p;
        return next();
    }
    bool printer(DialogProperties&, QPrinter& printer) override
    {
        if (!printerOutput.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printerOutput);
        }
        return printerAnswer;
    }

private:
    QString next() { return answers.isEmpty() ? QString() : answers.takeFirst(); }
};

// Installs a scripted back end on a dialog object; the dialog owns it.
inline ScriptedDialogs& scriptDialogs(CommonDialog& dialog)
{
    auto owned = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs& ref = *owned;
    dialog.setBackend(std::move(owned));
    return ref;
}

// Collects message box texts for as long as it lives.
class MessageRecorder {
public:
    QStringList texts;
    MessageRecorder() { previous_ = setMessageHandler([this](const QString& t) { texts << t; }); }
    ~MessageRecorder() { setMessageHandler(previous_); }

private:
    MessageHandler previous_;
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
