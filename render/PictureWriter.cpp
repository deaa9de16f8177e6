#include "PictureWriter.h"

#include "PngBytes.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

bool writePng(const QImage& image, QIODevice& out)
{
    const QByteArray png = pngBytes(image);
    return out.write(png) == png.size();
}

// One page the size of the picture at the screen's 96 dots per inch.
bool writePdf(const QImage& image, QIODevice& out)
{
    QPdfWriter pdf(&out);
    pdf.setCreator(QStringLiteral("lobara-render"));
    pdf.setResolution(96);
    pdf.setPageMargins(QMarginsF());
    pdf.setPageSize(QPageSize(QSizeF(image.size()) * 72.0 / 96.0, QPageSize::Point));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(QPoint(0, 0), image.size()), image);
    return painter.end();
}

// The picture as the PNG it is, inside an SVG: the diagram is made of pixels,
// and an SVG of it would have to draw them one by one.
bool writeSvg(const QImage& image, QIODevice& out)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!writePng(image, buffer))
        return false;
    const QByteArray w = QByteArray::number(image.width()), h = QByteArray::number(image.height());
    const QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\""
                           " version=\"1.1\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h
                           + "\">\n"
                             "  <image x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h
                           + "\" style=\"image-rendering:optimizeSpeed;image-rendering:pixelated\""
                             " xlink:href=\"data:image/png;base64,"
                           + png.toBase64() + "\"/>\n</svg>\n";
    return out.write(svg) == svg.size();
}

}  // namespace

QString pictureFormat(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png") || suffix == QLatin1String("pdf") || suffix == QLatin1String("svg")
        || suffix == QLatin1String("csv") || suffix == QLatin1String("msi"))
        return suffix;
    return {};
}

bool savePicture(const QImage& image, const QString& path, const QString& format)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool ok = false;
    if (format == QLatin1String("png"))
        ok = writePng(image, file);
    else if (format == QLatin1String("pdf"))
        ok = writePdf(image, file);
    else if (format == QLatin1String("svg"))
        ok = writeSvg(image, file);
    if (!ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool saveText(const std::string& text, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
