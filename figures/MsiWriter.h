#pragma once

#include "PatternRun.h"

#include <QString>

#include <string>

// One frequency of a run as an MSI/Planet pattern file (docs/msi.md): its H
// cut and V cut as 360 losses each at whole degrees below the larger of their
// maxima, 0 deg of both at the azimuth of the V plane (of a true H ring; an H
// sweep over θ is written as it lies); GAIN that maximum in
// dBi, the widths and F/B from the figures, TILT where the V maximum lies
// below its horizon. A cut the frequency lacks is left out; CR LF line ends.
std::string msiText(const FrequencyPattern& f, const QString& name, const QString& quelle);

// The same into a regular file that appears complete or not at all.
bool saveMsi(const FrequencyPattern& f, const QString& pfad, const QString& quelle);
