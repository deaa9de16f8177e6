#pragma once

#include "Dialect.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the lines of a listing read so far say about the lines that follow:
// the engine (by its banner), the frequency and the antenna environment in
// force, and whether anything only an engine run holds has come. Fed every
// line that is no row of a pattern table, from the start of the file.
class ListingState {
public:
    void zeile(std::string_view line);

    const Dialect& dialect() const { return *dialect_; }
    // A banner, frequency line, card echo, input-parameter block or
    // environment block has been read: the listing is an engine run, not a
    // NEC81 file (a lone pattern table).
    bool engineRun() const { return engineRun_; }
    // The line just read was a frequency line.
    bool frequencyLine() const { return frequencyLine_; }
    std::optional<double> mhz() const { return mhz_; }
    // Over ground, when the listing has said.
    std::optional<bool> ground() const { return ground_; }
    // Which of the listing's environments is in force, from 1 in the order
    // they first come (two environments differ in their ground's kind or
    // constants); 0 before any.
    // Asked when a table starts: the environment block before it is over.
    int environment();
    // The number of a table that starts when no frequency is in force: 1 for
    // those before any frequency line, then one more for each line that names
    // none. Never 0: a run without frequency lines is numbered from 1.
    int unnamedNumber();

private:
    bool frequency(std::string_view line);
    bool environmentLine(std::string_view line);
    void closeEnvironment();

    const Dialect* dialect_ = &unknownDialect();
    bool bannerSeen_ = false;
    bool engineRun_ = false;
    bool frequencyLine_ = false;
    std::optional<double> mhz_;
    int unbenannt_ = 0;
    std::optional<bool> ground_;
    int environment_ = 0;
    bool environmentOpen_ = false;
    std::string environmentKey_;  // the kind and constants of the environment being read
    std::vector<std::string> environments_;
};
