#include "AnimGifLaden.h"

#include "ImageArray.h"
#include "MessageBox.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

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
bool frameRectOf(const QByteArray& piece, FrameRect& rect)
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
    MsgBox(QStringLiteral("Fehler Nummer. ") + QString::number(int(error)) + QStringLiteral(" beim Lesen der Datei."));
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

// The toolkit gives the whole logical screen with the frame at its offset,
// and what lies outside the frame is not the frame's; only the frame's own
// rectangle becomes the picture.
QImage decodeFrame(const QString& scratch, const FrameRect& r)
{
    QImageReader reader(scratch, "gif");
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
        images.setLeft(index, images.left(0) + double(r.left) * twipsPerPixel);
        images.setTop(index, images.top(0) + double(r.top) * twipsPerPixel);
    }
    if (!images.setPicture(index, decodeFrame(scratch, r)))
        return GifLoadError::DecodeFrame;
    if (!QFile::remove(scratch))
        return GifLoadError::DeleteFrame;
    return GifLoadError::None;
}

}  // namespace

bool AnimGifLaden(const QString& path, ImageArray& images)
{
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        MsgBox(QStringLiteral("Datei ") + path + QStringLiteral(" nicht gefunden."));
        return false;
    }
    for (int k = images.count() - 1; k >= 1; --k)
        images.unload(k);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(GifLoadError::ReadFile);
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(GifLoadError::ReadFile);
    file.close();

    const qsizetype first = data.indexOf(frameMarker);
    const QByteArray header = data.left(first < 0 ? 1 : first + 2);
    if (!header.startsWith("GIF")) {
        MsgBox(QStringLiteral("Bei der gewaehlten Datei handelt es sich nicht um eine Gif-Datei."));
        return false;
    }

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
