#pragma once

#include "PatternRun.h"

#include <QString>

#include <optional>
#include <vector>

// A source of a run: tag and segment as the listing's input parameters name it.
struct SourceId {
    int tag = 0;
    int segment = 0;

    bool operator==(const SourceId&) const = default;
};

// The sources the run's frequencies name, in the order the listing first gives them.
std::vector<SourceId> runSources(const PatternRun& run);

// The source a text names: "N", the Nth of runSources from 1, or "TAG/SEGMENT".
std::optional<SourceId> sourceNamed(const PatternRun& run, const QString& text);

// "1 (1/11), 2 (2/32)": each source's number and its tag and segment.
QString sourcesText(const std::vector<SourceId>& sources);

// Gives every frequency the impedance of that source; a frequency whose block
// lacks it has none.
void chooseSource(PatternRun& run, const SourceId& source);
