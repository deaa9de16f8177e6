#include "PngBytes.h"

#include <QImage>
#include <QtEndian>

#include <array>
#include <cstdint>

namespace {

std::uint32_t crc32(const QByteArray& bytes)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes)
        c = table[(c ^ std::uint8_t(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void appendWord(QByteArray& out, std::uint32_t word)
{
    char bytes[4];
    qToBigEndian(word, bytes);
    out.append(bytes, 4);
}

void appendChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    appendWord(out, std::uint32_t(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    out += typed;
    appendWord(out, crc32(typed));
}

// Each row: filter type 0, then red, green and blue of every pixel.
QByteArray rawRows(const QImage& rgb)
{
    const int w = rgb.width();
    QByteArray raw(qsizetype(rgb.height()) * (1 + 3 * qsizetype(w)), Qt::Uninitialized);
    char* o = raw.data();
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        *o++ = 0;
        for (int x = 0; x < w; ++x) {
            *o++ = char(qRed(line[x]));
            *o++ = char(qGreen(line[x]));
            *o++ = char(qBlue(line[x]));
        }
    }
    return raw;
}

}  // namespace

QByteArray pngBytes(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray out("\x89PNG\r\n\x1a\n", 8);

    QByteArray header;
    appendWord(header, std::uint32_t(rgb.width()));
    appendWord(header, std::uint32_t(rgb.height()));
    header.append("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter method, no interlace
    appendChunk(out, "IHDR", header);

    if (rgb.dotsPerMeterX() > 0 && rgb.dotsPerMeterY() > 0) {
        QByteArray resolution;
        appendWord(resolution, std::uint32_t(rgb.dotsPerMeterX()));
        appendWord(resolution, std::uint32_t(rgb.dotsPerMeterY()));
        resolution.append('\x01');  // per metre
        appendChunk(out, "pHYs", resolution);
    }

    // qCompress gives a zlib stream, as IDAT holds it, after four bytes of length.
    appendChunk(out, "IDAT", qCompress(rawRows(rgb), 3).mid(4));
    appendChunk(out, "IEND", {});
    return out;
}
