/*
 * Merges a run's two frequency lists in one pass; the entries point into the run, which must
 * outlive the list and keep its vectors unchanged.
 */
#include "SweepOrder.h"

#include <algorithm>

std::vector<SweepFrequency> sweepOrder(const PatternRun& run)
{
    std::vector<SweepFrequency> out;
    out.reserve(run.frequencies.size() + run.impedanceOnly.size());
    const bool allValued = std::all_of(run.frequencies.begin(), run.frequencies.end(),
                                       [](const FrequencyPattern& f) { return f.mhz.has_value(); });
    const std::size_t extra = allValued ? run.impedanceOnly.size() : 0;
    std::size_t next = 0;
    for (std::size_t k = 0; k < run.frequencies.size(); ++k) {
        const FrequencyPattern& f = run.frequencies[k];
        // Needs impedanceOnly ascending and valued, as addTo fills it: 14 and 21 with 7 and 18
        // gives 7, 14, 18, 21.
        for (; next < extra && *run.impedanceOnly[next].mhz < *f.mhz; ++next)
            out.push_back({-1, &run.impedanceOnly[next]});
        out.push_back({int(k), &f});
    }
    for (; next < extra; ++next)
        out.push_back({-1, &run.impedanceOnly[next]});
    return out;
}
