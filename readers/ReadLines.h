#pragma once

#include "LineReader.h"
#include "PatternReader.h"

#include <string>
#include <string_view>
#include <vector>

// Two NEC81 sweeps of 361 points fill 722 data lines; a file with twice as many
// is no pattern, and the bound keeps endless input from sweeping forever.
constexpr int nec81MaxZeilen = 4 * 361;

ReadStatus statusOf(LineReader::Status st);

bool hatZeichen(std::string_view line);

// The number a field starts with, as a 32-bit float.
float wert(std::string_view feld);

// The lines of a file, with those read ahead to tell its layout given again.
class ReadLines {
public:
    explicit ReadLines(LineReader& lines) : lines_(lines) {}

    // The line stays valid until the next call.
    LineReader::Status nextLine(std::string_view& line);

    // Reads ahead to the first line that holds anything and tells whether it is
    // in the engine's plot form; every line read is given again.
    LineReader::Status peekLayout(bool& engine);
    // The line peekLayout stopped at; empty before it or in a file of blanks.
    std::string_view peeked() const
    {
        return vorrat_.empty() ? std::string_view() : std::string_view(vorrat_.back());
    }

    bool cutOff() const { return lines_.cut(); }

private:
    LineReader& lines_;
    std::vector<std::string> vorrat_;
    std::size_t naechste_ = 0;
};
