#pragma once

#include "Figures.h"

#include <QString>
#include <QTextStream>

#include <optional>

// The figures of one file at one frequency, as lobara-render --figures prints them.
struct FigureRecord {
    QString file;
    std::optional<double> frequencyMHz;  // empty for files that name none
    bool hasH = false;
    bool hasV = false;
    Figures figures;
};

enum class FiguresFormat { Text, Csv, Json };

// "text", "csv" or "json"; text for anything else.
FiguresFormat figuresFormatNamed(const QString& name);

// Streams records as they come: text a tab-separated line each, CSV with one
// header row, JSON one array of objects, one a line. The header and the
// array's opening are written at once, and every record ends its line, so
// what a cut-off run leaves holds whole lines; finish() closes the array.
// Empty figures are empty fields (null in JSON).
class FiguresWriter {
public:
    FiguresWriter(FiguresFormat format, QTextStream& out);

    void write(const FigureRecord& record);
    void finish();

private:
    FiguresFormat format_;
    QTextStream& out_;
    int written_ = 0;
};
