#pragma once

#include "OnePort.h"

#include <QIODevice>
#include <QString>

#include <optional>

// A Touchstone file of one port: version 1.1 (option line "# <unit> <S|Y|Z>
// <MA|DB|RI> R <z0>" in any order and case, defaults GHZ S MA R 50 where it
// is missing) or the keyword form of 2.0 ([Version], [Number of Ports],
// [Reference], [Network Data]). Every row becomes an impedance in ohms.
struct TouchstoneResult {
    std::optional<OnePort> port;
    QString error;  // why there is none, with the line where it shows
};

TouchstoneResult readTouchstone(QIODevice& device, const QString& name = {});

// Opens and reads the file; the error names it.
TouchstoneResult readTouchstoneFile(const QString& pfad);
