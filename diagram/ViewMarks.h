#pragma once

#include <cstdint>
#include <functional>

// The menu items whose check marks are the current view and unit.
enum class Mark { Polar_z, Polar_v, Kartesisch, Horizontal, vertikal, HV, dBi, dBD };

// A check mark reads -1 when set and 0 when not.
constexpr std::int16_t markSet = -1;
using MarkReader = std::function<std::int16_t(Mark)>;
