#pragma once

#include <QImage>
#include <QString>

#include <string>

// "png", "pdf", "svg", "csv" or "msi" for a path with one of these endings, else empty.
QString pictureFormat(const QString& path);

// Saves the picture in the format given, replacing the file only once the new
// one is complete. False when it cannot be written.
bool savePicture(const QImage& image, const QString& path, const QString& format);

// Saves the text the same way.
bool saveText(const std::string& text, const QString& path);
