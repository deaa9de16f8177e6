/*
 * Converts file names between bytes and QString without losing bytes that are not valid UTF-8.
 * nameFromBytes decodes one sequence at a time and turns each byte that fits none into a lone low
 * surrogate. nameToBytes and nameForDisplay find those again with keptAt, the one turning them
 * back into bytes, the other into something that can be shown.
 */
#include "FileNameBytes.h"

namespace {

constexpr char16_t keptBase = 0xDC00;

// A kept byte is a low surrogate in the range that stands alone, not the second half of a pair.
bool keptAt(QStringView name, qsizetype at)
{
    const char16_t c = name[at].unicode();
    // The second half of a real pair can lie in the same range, so the unit before it decides.
    return c >= 0xDC80 && c <= 0xDCFF && (at == 0 || !name[at - 1].isHighSurrogate());
}

// Length of the valid UTF-8 sequence at the start of s (n bytes), or 0.
int sequenceLength(const unsigned char* s, qsizetype n)
{
    const unsigned char b = s[0];
    int length = 0;
    char32_t min = 0;
    char32_t cp = 0;
    // C0 and C1 could only start overlong forms, and lead bytes above F4 pass U+10FFFF.
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2, min = 0x80, cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3, min = 0x800, cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4, min = 0x10000, cp = b & 0x07;
    } else {
        return 0;
    }
    if (n < length)
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((s[k] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (s[k] & 0x3F);
    }
    // E0 80 80 decodes to 0, below the minimum of 0x800, and is refused as overlong. Encoded
    // surrogates are refused too, so they cannot be mistaken for kept bytes.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

QString nameFromBytes(const QByteArray& bytes)
{
    QString name;
    name.reserve(bytes.size());
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype at = 0; at < n;) {
        if (s[at] < 0x80) {
            name += QChar(s[at++]);
        } else if (const int length = sequenceLength(s + at, n - at)) {
            name += QString::fromUtf8(reinterpret_cast<const char*>(s + at), length);
            at += length;
        } else {
            // Byte E4 becomes U+DCE4; only this one byte is used up, and decoding starts afresh at
            // the next.
            name += QChar(char16_t(keptBase + s[at++]));
        }
    }
    return name;
}

QByteArray nameToBytes(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype from = 0;  // start of the run that is ordinary text
    // Runs one step past the last unit, so that the text after the last kept byte is written as
    // well.
    for (qsizetype at = 0; at <= name.size(); ++at) {
        if (at < name.size() && !keptAt(name, at))
            continue;
        bytes += QStringView(name).mid(from, at - from).toUtf8();
        if (at < name.size())
            bytes += char(name[at].unicode() - keptBase);
        from = at + 1;
    }
    return bytes;
}

QString nameForDisplay(const QString& name)
{
    QString shown = name;
    for (qsizetype at = 0; at < name.size(); ++at) {
        if (!keptAt(name, at))
            continue;
        const char16_t byte = name[at].unicode() - keptBase;
        shown[at] = byte >= 0xA0 ? QChar(byte) : QChar(QChar::ReplacementCharacter);
    }
    return shown;
}
