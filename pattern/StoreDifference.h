#pragma once

#include "PatternStore.h"

#include <cstring>
#include <string>

// The name of the first member in which two stores differ, empty when they are
// the same. Floats are compared bit for bit, so -0 against 0 or one NaN against
// another counts as a change: a store kept "as it was" is kept exactly.
inline std::string storeDifference(const PatternStore& a, const PatternStore& b)
{
    auto bits = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    auto same = [&](const std::optional<float>& x, const std::optional<float>& y) {
        return x.has_value() == y.has_value() && (!x || bits(*x, *y));
    };
    const struct {
        const char* name;
        bool equal;
    } members[] = {
        {"Bodenflag", a.Bodenflag == b.Bodenflag},
        {"DateiPfad", a.DateiPfad == b.DateiPfad},
        {"VglPfad", a.VglPfad == b.VglPfad},
        {"Punkte", a.Punkte == b.Punkte},
        {"GewinnH", bits(a.GewinnH, b.GewinnH)},
        {"GewinnV", bits(a.GewinnV, b.GewinnV)},
        {"WinkelH", bits(a.WinkelH, b.WinkelH)},
        {"WinkelV", bits(a.WinkelV, b.WinkelV)},
        {"VglGewinnH", bits(a.VglGewinnH, b.VglGewinnH)},
        {"VglGewinnV", bits(a.VglGewinnV, b.VglGewinnV)},
        {"VglWinkelH", bits(a.VglWinkelH, b.VglWinkelH)},
        {"VglWinkelV", bits(a.VglWinkelV, b.VglWinkelV)},
        {"MaxGewinn", bits(a.MaxGewinn, b.MaxGewinn)},
        {"BreiteH", bits(a.BreiteH, b.BreiteH)},
        {"BreiteV", bits(a.BreiteV, b.BreiteV)},
        {"Radius", bits(a.Radius, b.Radius)},
        {"VglMaxGewinn", same(a.VglMaxGewinn, b.VglMaxGewinn)},
        {"MitteX", bits(a.MitteX, b.MitteX)},
        {"MitteY", bits(a.MitteY, b.MitteY)},
        {"Speichenwinkel", bits(a.Speichenwinkel, b.Speichenwinkel)},
        {"HatH", a.HatH == b.HatH},
        {"HatV", a.HatV == b.HatV},
        {"VglHatH", a.VglHatH == b.VglHatH},
        {"VglHatV", a.VglHatV == b.VglHatV},
        {"Regel", a.Regel == b.Regel},
        {"HauptBoden", a.HauptBoden == b.HauptBoden},
    };
    for (const auto& m : members)
        if (!m.equal)
            return m.name;
    return {};
}
