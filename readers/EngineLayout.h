#pragma once

#include <string_view>
#include <utility>

// The plot file of the free NEC-2 engine holds two numbers in exponent form a
// line ("  9.0000E+01  -1.9875E+02"), separated by blanks rather than placed in
// the 16-character columns. True when a line is exactly that.
bool isEngineLine(std::string_view line);

// The first two blank-separated fields of a line; a missing field is empty.
std::pair<std::string_view, std::string_view> firstTwoFields(std::string_view line);
