#pragma once

#include <string_view>

// The value of a text field as the pattern files are read: blanks anywhere are
// skipped, the longest leading decimal number is taken (sign, digits, one point,
// exponent), the rest ignored; no number gives 0. Locale-independent.
double leadingNumberValue(std::string_view field);

// True when the field, blanks skipped, begins with a number.
bool hasLeadingNumber(std::string_view field);

// True when the field begins with a number and holds nothing but the
// characters of numbers (digits, point, signs, E), as a field of a table row
// does; its value is then the leading number.
bool numberField(std::string_view field, double& value);

// A 64-bit value held as a 32-bit float; values beyond its range become +-inf.
float toSingle(double value);
