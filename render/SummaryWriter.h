#pragma once

#include "FrequencyResponse.h"

#include <QString>
#include <QTextStream>


// The band figures of each sweep on stdout, a record a file as --figures
// writes its records: text (tab-separated), CSV with a header, or JSON (an
// array, an object a line). The names: resonance_mhz, swr_min, swr_min_mhz,
// swr2_from_mhz, swr2_to_mhz, swr2_width_mhz; a list where there are several
// (JSON arrays, ";" in CSV), empty or null where there is none; last ground,
// the environment of that record.
class SummaryWriter {
public:
    SummaryWriter(const QString& format, QTextStream& out);
    void write(const QString& file, const GroundBands& bands);
    void finish();

private:
    QString format_;
    QTextStream& out_;
    int written_ = 0;
};
