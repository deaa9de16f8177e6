#include "CartesianGeometry.h"

#include <cmath>
#include <limits>

namespace kart {

double levelRow(const LevelScale& s, double pegel)
{
    if (s.art == LevelScale::Art::dB)
        return nullDbY - pegel * pixelProDb;
    return achseY - (achseY - nullDbY) * scaleShare(s, pegel);
}

std::vector<int> gridRows(const LevelScale& s)
{
    std::vector<int> zeilen;
    if (s.art == LevelScale::Art::dB) {
        for (int r = 0; r <= 310; r += 20)
            zeilen.push_back(nullDbY + r);
        return zeilen;
    }
    for (int pegel : scaleRings(s))
        zeilen.push_back(int(std::lrint(levelRow(s, pegel))));
    return zeilen;
}

std::optional<std::int16_t> pixel16(double koordinate)
{
    constexpr double lo = std::numeric_limits<std::int16_t>::min();
    constexpr double hi = std::numeric_limits<std::int16_t>::max();
    // Halves go to even: -32768.5 still gives -32768, 32767.5 would give 32768.
    if (!(koordinate >= lo - 0.5 && koordinate < hi + 0.5))
        return std::nullopt;
    return static_cast<std::int16_t>(std::lrint(koordinate));
}

}  // namespace kart
