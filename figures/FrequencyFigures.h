#pragma once

#include "CompassBearing.h"
#include "Figures.h"
#include "PatternRun.h"

// The figures of one frequency of a run: from its cuts, and from its feed
// point with the SWR against z0. Both cuts from a grid: the maximum, azimuth
// and take-off are those of the whole grid (its largest gain, its phi and,
// over ground, its elevation). Where the cuts lie is given when the run knows it.
// The bearing of the forward direction takes north along the given model axis.
Figures figuresOfFrequency(const FrequencyPattern& f, double z0, NorthAxis north = NorthAxis::Y);
