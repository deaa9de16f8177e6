#include "Beamwidth.h"

#include <cstdint>

namespace {

constexpr float kleinsterTeiler = 0.000001f;

float kreuzung(float p, float g, float schwelle, double schritte)
{
    float s = p - g;
    if (s == 0)
        s = kleinsterTeiler;
    return static_cast<float>(schritte + (static_cast<double>(p) - schwelle) / s);
}

float vorwaerts(const Sweep& g, float schwelle)
{
    float teil = 0;
    std::int16_t i = 1;
    float wert = 0;
    do {
        wert = g[i];
        if (wert < schwelle)
            teil = kreuzung(g[i - 1], wert, schwelle, i - 1);
        ++i;
    } while (!(wert < schwelle) && i != 180);
    return teil;
}

float rueckwaerts(const Sweep& g, float schwelle)
{
    float teil = 0;
    std::int16_t n = 359;
    float wert = 0;
    do {
        wert = g[n];
        if (wert < schwelle)
            teil = kreuzung(g[n + 1], wert, schwelle, 359 - n);
        --n;
    } while (!(wert < schwelle) && n != 180);
    return teil;
}

float breite(const Sweep& g, float schwelle, std::int16_t punkte)
{
    const float f = vorwaerts(g, schwelle);
    float w = punkte == 181 ? 2 * f : f + rueckwaerts(g, schwelle);
    if (w < 0.1f || w > 360)
        w = 0;
    return w;
}

}  // namespace

void Halbwertsbreite(PatternStore& store)
{
    const float schwelle = static_cast<float>(static_cast<double>(store.MaxGewinn) - 3);
    store.BreiteH = breite(store.GewinnH, schwelle, store.Punkte);
    store.BreiteV = breite(store.GewinnV, schwelle, store.Punkte);
}
