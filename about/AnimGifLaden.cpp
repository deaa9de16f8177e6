#include "AnimGifLaden.h"

#include "ImageArray.h"
#include "MessageBox.h"
#include "RegularFile.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QTemporaryDir>

#include <algorithm>

std::int32_t LetztesBild = 0;

namespace {

// A block terminator followed by the start of a graphic control extension.
constexpr char markerBytes[] = {'\x00', '\x21', '\xF9'};
const QByteArrayView frameMarker(markerBytes, sizeof markerBytes);

// Where the frame stands on the logical screen, from its image descriptor.
struct FrameRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// A piece starts at the 0xF9 of a graphic control extension. The image
// descriptor normally follows it directly, but writers may put other
// extensions between (an application extension after the first one), so the
// blocks are walked up to the descriptor. False when the piece ends first.
bool frameRectOf(QByteArrayView piece, FrameRect& rect)
{
    const qsizetype size = piece.size();
    auto byte = [&piece](qsizetype at) { return std::int32_t(std::uint8_t(piece[at])); };
    auto skipSubBlocks = [&](qsizetype at) {
        while (at < size && byte(at) != 0)
            at += byte(at) + 1;
        return at + 1;
    };
    qsizetype at = skipSubBlocks(1);
    while (at < size && byte(at) == 0x21)
        at = skipSubBlocks(at + 2);
    if (at + 9 > size || byte(at) != 0x2C)
        return false;
    auto word = [&](qsizetype from) { return byte(from) + 256 * byte(from + 1); };
    rect = {word(at + 1), word(at + 3), word(at + 5), word(at + 7)};
    return true;
}

bool failed(GifLoadError error)
{
    MsgBox(QCoreApplication::translate("AnimGifLaden", "Fehler Nummer. %1 beim Lesen der Datei.").arg(int(error)));
    return false;
}

bool writeFrameFile(const QString& scratch, const QByteArray& header, const QByteArray& piece)
{
    QFile file(scratch);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(header) == header.size() && file.write(piece) == piece.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

// The picture the decoder makes of one frame: the logical screen, or as far
// as the frame reaches when it reaches beyond (or the screen is empty).
QSize decodedSize(QSize screen, const FrameRect& r)
{
    return {std::max(screen.width(), r.left + r.width), std::max(screen.height(), r.top + r.height)};
}

bool withinSide(QSize size) { return size.width() <= GifLimits::side && size.height() <= GifLimits::side; }

// Walks the frames as the loader will split them and adds up what decoding
// them costs, without decoding anything.
bool affordable(const QByteArray& data, qsizetype first)
{
    auto word = [&data](qsizetype at) {
        return at + 1 < data.size() ? int(std::uint8_t(data[at])) + 256 * int(std::uint8_t(data[at + 1])) : 0;
    };
    const QSize screen(word(6), word(8));
    if (!withinSide(screen))
        return false;
    qint64 pixels = 0;
    qsizetype piece = first + 2;
    for (int frames = 1; frames <= GifLimits::frames; ++frames) {
        const qsizetype next = data.indexOf(frameMarker, piece + 1);
        const qsizetype end = next < 0 ? data.size() : next + 2;
        FrameRect r;  // a frame without its descriptor fails when it is loaded
        frameRectOf(QByteArrayView(data).sliced(piece, end - piece), r);
        const QSize decoded = decodedSize(screen, r);
        pixels += qint64(decoded.width()) * decoded.height();
        if (!withinSide(decoded) || pixels > GifLimits::pixels)
            return false;
        if (next < 0)
            return true;
        piece = next + 2;
    }
    return false;
}

// The toolkit gives the whole logical screen with the frame at its offset,
// and what lies outside the frame is not the frame's; only the frame's own
// rectangle becomes the picture.
QImage decodeFrame(QImageReader& reader, const FrameRect& r)
{
    const QImage screen = reader.read();
    const QRect frame = QRect(r.left, r.top, r.width, r.height).intersected(screen.rect());
    if (screen.isNull() || frame.isEmpty())
        return {};
    return screen.copy(frame);
}

GifLoadError loadFrame(const QString& scratch, const QByteArray& header, const QByteArray& piece,
                       ImageArray& images, int index)
{
    FrameRect r;
    if (!frameRectOf(piece, r))
        return GifLoadError::TruncatedFrame;
    if (!writeFrameFile(scratch, header, piece))
        return GifLoadError::WriteFrame;
    if (index > 0) {
        if (!images.load(index))
            return GifLoadError::LoadElement;
        images.setLeftTwips(index, images.leftTwips(0) + double(r.left) * twipsPerPixel);
        images.setTopTwips(index, images.topTwips(0) + double(r.top) * twipsPerPixel);
    }
    QImageReader reader(scratch, "gif");
    // An image in front of the first frame would be decoded in its place: its size counts as well.
    if (!withinSide(reader.size()))
        return GifLoadError::TooCostly;
    if (!images.setPicture(index, decodeFrame(reader, r)))
        return GifLoadError::DecodeFrame;
    if (!QFile::remove(scratch))
        return GifLoadError::DeleteFrame;
    return GifLoadError::None;
}

}  // namespace

bool AnimGifLaden(const QString& path, ImageArray& images)
{
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        MsgBox(QCoreApplication::translate("AnimGifLaden", "Datei %1 nicht gefunden.").arg(path));
        return false;
    }
    for (int k = images.count() - 1; k >= 1; --k)
        images.unload(k);

    QFile file;
    if (openRegularFile(path, file) != OpenResult::Opened)
        return failed(GifLoadError::ReadFile);
    if (file.size() > GifLimits::fileBytes)
        return failed(GifLoadError::TooCostly);
    const QByteArray data = file.read(GifLimits::fileBytes);
    if (file.error() != QFileDevice::NoError)
        return failed(GifLoadError::ReadFile);
    file.close();

    const qsizetype first = data.indexOf(frameMarker);
    const QByteArray header = data.left(first < 0 ? 1 : first + 2);
    if (!header.startsWith("GIF")) {
        MsgBox(QCoreApplication::translate("AnimGifLaden",
                                           "Bei der gewaehlten Datei handelt es sich nicht um eine Gif-Datei."));
        return false;
    }
    if (!affordable(data, first))
        return failed(GifLoadError::TooCostly);

    // The frame files go to a folder of our own: a user's file of the same name stays untouched.
    const QTemporaryDir scratchDir;
    if (!scratchDir.isValid())
        return failed(GifLoadError::WriteFrame);
    const QString scratch = scratchDir.filePath(QStringLiteral("tmp.gif"));

    qsizetype piece = first + 2;  // the 0xF9 of the frame at hand
    int n = 0;
    bool found = false;
    do {
        ++n;
        const qsizetype next = data.indexOf(frameMarker, piece + 1);
        found = next >= 0;
        if (found) {
            const GifLoadError e = loadFrame(scratch, header, data.mid(piece, next + 2 - piece), images, n - 1);
            if (e != GifLoadError::None)
                return failed(e);
            piece = next + 2;
        }
        QCoreApplication::processEvents();
    } while (found);

    // The last frame leaves out the file's last two bytes, its block terminator and the trailer.
    const qsizetype length = data.size();
    if (piece + 2 >= length)
        return failed(GifLoadError::TruncatedFrame);
    const GifLoadError e = loadFrame(scratch, header, data.mid(piece, length - piece - 2), images, n - 1);
    if (e != GifLoadError::None)
        return failed(e);

    LetztesBild = images.count() - 1;
    return true;
}
