#include "CartesianGeometry.h"

#include <cmath>
#include <limits>

namespace kart {

std::optional<std::int16_t> pixel16(double koordinate)
{
    constexpr double lo = std::numeric_limits<std::int16_t>::min();
    constexpr double hi = std::numeric_limits<std::int16_t>::max();
    if (!(koordinate >= lo - 0.5 && koordinate <= hi + 0.5))
        return std::nullopt;
    const long p = std::lrint(koordinate);
    if (p < lo || p > hi)
        return std::nullopt;
    return static_cast<std::int16_t>(p);
}

}  // namespace kart
