#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <string>

class QPainter;

// "png", "pdf", "svg", "csv" or "msi" for a path with one of these endings, else empty.
QString pictureFormat(const QString& path);

// Whether the format draws shapes and text rather than pixels: pdf and svg.
bool isVectorFormat(const QString& format);

// Draws a picture onto a painter, in the picture's pixels as units.
using PaintPicture = std::function<void(QPainter&)>;

// Saves the picture in the format given, replacing the file only once the new
// one is complete: the image as it is for png, for pdf and svg the same
// picture painted anew, in vectors and text, on a page of the image's size.
// False when it cannot be written.
bool savePicture(const QImage& image, const PaintPicture& vectors, const QString& path, const QString& format);

// Saves the text the same way.
bool saveText(const std::string& text, const QString& path);
