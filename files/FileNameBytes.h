#pragma once

#include <QByteArray>
#include <QString>

// A file name is bytes, and not every name is valid UTF-8 (names copied from
// older systems are often Latin-1). Each byte that does not decode is kept as
// the lone surrogate U+DC80 + (byte - 0x80), so the name opens again exactly;
// nothing Qt decodes ever yields such a code unit.
QString nameFromBytes(const QByteArray& bytes);
QByteArray nameToBytes(const QString& name);

// The name as it can be shown: each kept byte as the Latin-1 letter it most
// likely was, a control byte as U+FFFD.
QString nameForDisplay(const QString& name);
