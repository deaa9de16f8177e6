#pragma once

#include "FrequencyResponse.h"

#include <QString>

#include <string>

// The sweep as Touchstone 1.1 (TouchstoneWriter): comment lines that name the
// file, the source and z0 and count the frequencies left out for want of an
// impedance, then S11 against z0 at every frequency with one; of a listing
// over several grounds the first ground's, a comment counting the rest.
std::string sweepTouchstone(const std::vector<ResponsePoint>& points, const QString& name, double z0);
