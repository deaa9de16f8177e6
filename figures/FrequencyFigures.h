#pragma once

#include "Figures.h"
#include "PatternRun.h"

// The figures of one frequency of a run. Both cuts from a grid: the maximum,
// azimuth and take-off are those of the whole grid (its largest gain, its phi
// and, over ground, its elevation); the rest comes from the cuts. Where the
// cuts lie is given when the run knows it.
Figures figuresOfFrequency(const FrequencyPattern& f);
