#pragma once

#include <QString>

// A text as one CSV field: quoted, with its quotes doubled, where it holds a
// comma, a quote or a line end.
QString csvField(const QString& s);

// A text as a JSON string, quotes included.
QString jsonString(const QString& s);
