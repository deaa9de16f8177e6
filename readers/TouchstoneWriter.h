#pragma once

#include "OnePort.h"

#include <QStringList>

#include <string>

// The one-port as a Touchstone 1.1 file: each of comments as a "!" line, the
// option line "# MHZ S RI R <z0>", then one row per point: the frequency in
// MHz, real and imaginary part of S11 = (Z - z0) / (Z + z0). LF line ends,
// the same bytes in every locale.
std::string touchstoneText(const OnePort& port, const QStringList& comments);
