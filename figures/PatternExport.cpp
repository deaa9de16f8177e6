/*
 * Lays out the main pattern as text in columns of fixed width, the H sweep before the V sweep.
 * patternText builds the whole text out of plotRow lines. Both writers send that same text, one to
 * a device already open, the other through replaceFile.
 */
#include "PatternExport.h"

#include "AtomicReplace.h"
#include "NumberText.h"

#include <algorithm>

namespace {

constexpr std::size_t feldbreite = 16;

void feld(std::string& zeile, float wert)
{
    std::string text = numberText(wert);
    // Resizing would also cut, but seven digits with sign, point and exponent stay below 16.
    text.resize(feldbreite, ' ');
    zeile += text;
}

}  // namespace

std::string plotRow(float winkel, float gewinn)
{
    std::string zeile;
    zeile.reserve(2 * feldbreite + 2);
    feld(zeile, winkel);
    feld(zeile, gewinn);
    zeile += "\r\n";
    return zeile;
}

std::string patternText(const PatternStore& store)
{
    // A negative count becomes 0, and one beyond WinkelH becomes its length.
    const int punkte = std::clamp<int>(store.Punkte, 0, int(store.WinkelH.size()));
    std::string text;
    text.reserve(std::size_t(punkte) * 2 * (2 * feldbreite + 2));
    for (int i = 0; i < punkte; ++i)
        text += plotRow(store.WinkelH[i], store.GewinnH[i]);
    for (int i = 0; i < punkte; ++i)
        text += plotRow(store.WinkelV[i], store.GewinnV[i]);
    return text;
}

bool writePattern(const PatternStore& store, QIODevice& device)
{
    const std::string text = patternText(store);
    return device.write(text.data(), qint64(text.size())) == qint64(text.size());
}

bool savePattern(const PatternStore& store, const QString& pfad)
{
    const std::string text = patternText(store);
    return replaceFile(pfad, QByteArray(text.data(), qsizetype(text.size())));
}
