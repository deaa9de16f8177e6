#pragma once

#include <cstddef>
#include <string_view>

// The fields of a line in the engine's listings and plot files are separated
// by blanks and tabs.
inline bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The first position from pos on that holds no blank.
std::size_t skipBlanks(std::string_view line, std::size_t pos);

// The next blank-separated field from pos on; empty at the end of the line.
std::string_view nextField(std::string_view line, std::size_t& pos);
