#pragma once

#include "Figures.h"
#include "PatternRun.h"

// The figures of one frequency of a run: from its cuts, and from its feed
// point with the SWR against z0.
Figures figuresOfFrequency(const FrequencyPattern& f, double z0);
