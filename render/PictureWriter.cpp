#include "PictureWriter.h"

#include "LeanSvg.h"
#include "PngBytes.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

bool writePng(const QImage& image, QIODevice& out)
{
    const QByteArray png = pngBytes(image);
    return out.write(png) == png.size();
}

// One page the size of the picture at the screen's 96 dots per inch, as the
// labels' fonts are measured.
bool writePdf(const QSize& size, const PaintPicture& vectors, QIODevice& out)
{
    QPdfWriter pdf(&out);
    pdf.setCreator(QStringLiteral("lobara-render"));
    pdf.setResolution(96);
    pdf.setPageMargins(QMarginsF());
    pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / 96.0, QPageSize::Point));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    vectors(painter);
    return painter.end();
}

// Written whole before any of it goes out: the generator's stream does not
// say when a write failed.
bool writeSvg(const QSize& size, const PaintPicture& vectors, QIODevice& out)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(96);
    generator.setTitle(QString());
    generator.setDescription(QStringLiteral("lobara-render"));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    vectors(painter);
    if (!painter.end())
        return false;
    const QByteArray lean = leanSvg(svg);
    return out.write(lean) == lean.size();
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

bool isVectorFormat(const QString& format)
{
    return format == QLatin1String("pdf") || format == QLatin1String("svg");
}

bool savePicture(const QImage& image, const PaintPicture& vectors, const QString& path, const QString& format)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool ok = false;
    if (format == QLatin1String("png"))
        ok = writePng(image, file);
    else if (format == QLatin1String("pdf"))
        ok = writePdf(image.size(), vectors, file);
    else if (format == QLatin1String("svg"))
        ok = writeSvg(image.size(), vectors, file);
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
