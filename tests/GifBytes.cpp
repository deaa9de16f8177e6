/*
 * Builds a small GIF in memory byte by byte: header, global colour table, then per frame an
 * optional control extension, the descriptor, an optional local table and the pixel data, and last
 * the trailer. gifBytes keeps that order, and its helpers append to the same buffer. lzw fills a
 * buffer of its own, which is then cut into length-prefixed blocks.
 */
#include "GifBytes.h"

namespace {

void word(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void colourTable(QByteArray& out, const QList<QRgb>& colours)
{
    // Missing colours become black and those past the fourth are dropped, since the size bits
    // announce four entries.
    for (int i = 0; i < 4; ++i) {
        const QRgb c = colours.value(i, qRgb(0, 0, 0));
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
}

QByteArray lzw(const std::vector<std::uint8_t>& pixels)
{
    constexpr int clear = 4;
    constexpr int end = 5;
    QByteArray bytes;
    std::uint32_t buffer = 0;
    int bits = 0;
    auto code = [&](int c) {
        buffer |= std::uint32_t(c) << bits;
        bits += 3;
        while (bits >= 8) {
            bytes.append(char(buffer & 0xFF));
            buffer >>= 8;
            bits -= 8;
        }
    };
    for (std::uint8_t p : pixels) {
        // The clear before each pixel keeps the decoder's table empty, so codes never grow past 3
        // bits. They are packed from the low end: pixel 1 alone gives 4, 1, 5, which is 332, or
        // the bytes 0x4C and 0x01.
        code(clear);
        code(p & 3);
    }
    code(end);
    if (bits > 0)
        bytes.append(char(buffer & 0xFF));
    return bytes;
}

}  // namespace

QByteArray gifBytes(int screenWidth, int screenHeight, const QList<QRgb>& globalColours,
                    const std::vector<GifFrame>& frames)
{
    QByteArray out("GIF89a");
    word(out, screenWidth);
    word(out, screenHeight);
    out.append(char(0x81));  // global table of 2^(1+1) colours
    out.append('\0');        // background colour
    out.append('\0');        // aspect ratio
    colourTable(out, globalColours);
    for (const GifFrame& f : frames) {
        if (f.control)
            out.append(QByteArray::fromHex("21f904000a000000"));
        out.append(char(0x2C));
        word(out, f.left);
        word(out, f.top);
        word(out, f.width);
        word(out, f.height);
        out.append(char(f.localColours.isEmpty() ? 0x00 : 0x81));
        if (!f.localColours.isEmpty())
            colourTable(out, f.localColours);
        out.append(char(2));  // minimum code size
        const QByteArray data = lzw(f.pixels);
        // A block's length is one byte, so 255 is the most it can hold; a zero length ends the
        // data.
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        out.append('\0');
    }
    out.append(char(0x3B));
    return out;
}

GifFrame solidFrame(int left, int top, int width, int height, std::uint8_t colour)
{
    GifFrame f;
    f.left = left;
    f.top = top;
    f.width = width;
    f.height = height;
    f.pixels.assign(std::size_t(width * height), colour);
    return f;
}
