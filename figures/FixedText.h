#pragma once

#include <string>

// A number with a fixed count of decimals, "." as decimal point, a digit
// before it and no sign on a zero: text that spreadsheets, JSON and the eye
// all read alike, whatever the user's locale. Empty for a value that is not
// finite: nothing written is ever "inf" or "nan".
std::string fixedText(double value, int decimals);
