#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// Screen readers see the labels on a canvas's surface as its static-text
// children, as they saw them when each label was a widget of its own.
QAccessibleInterface* canvasAccessibleFactory(const QString& className, QObject* object);
