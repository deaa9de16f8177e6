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

// Writes records one after the other: text a tab-separated line each, CSV
// with one header row, JSON one array of objects. Empty figures are empty
// fields (null in JSON). finish() closes what the format needs closed.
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
