/*
 * Gives screen readers a small tree for a canvas: the surface is a graphic, and the labels on it
 * are its children. The labels are plain QObjects, so their interface has to supply role, name,
 * state and screen rectangle itself. The factory picks the interface for an object, and parent and
 * child reach each other through Qt's interface lookup. No list of labels is kept; each query
 * reads the surface's children afresh.
 */
#include "CanvasAccessible.h"

#include "Canvas.h"
#include "CanvasLabel.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QWidget>

#include <vector>

namespace {

// The labels of a surface in the order they lie, hidden ones included: a
// reader is told they are invisible, as it was told of a hidden QLabel.
std::vector<CanvasLabel*> labelsOf(const QObject* surface)
{
    std::vector<CanvasLabel*> labels;
    for (QObject* child : surface->children()) {
        if (auto* label = qobject_cast<CanvasLabel*>(child))
            labels.push_back(label);
    }
    return labels;
}

class LabelAccessible : public QAccessibleObject {
public:
    explicit LabelAccessible(CanvasLabel* label) : QAccessibleObject(label) {}

    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? label()->text() : QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = label()->isHidden();
        s.readOnly = true;
        return s;
    }
    QRect rect() const override
    {
        // The cast needs the label's parent to be a widget, as a canvas's surface is. Reading
        // pos() and size() also works out a noted fit, so the reader gets the final box.
        const auto* surface = static_cast<QWidget*>(label()->parent());
        return QRect(surface->mapToGlobal(label()->pos()), label()->size());
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(label()->parent()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

private:
    CanvasLabel* label() const { return static_cast<CanvasLabel*>(object()); }
};

class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(QWidget* surface) : QAccessibleWidget(surface, QAccessible::Graphic) {}

    int childCount() const override { return int(labelsOf(object()).size()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto labels = labelsOf(object());
        // With three labels, 0 to 2 are valid; any other index gives null.
        if (index < 0 || index >= int(labels.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(labels[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto labels = labelsOf(object());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // Matched by the object behind the interface; a null or foreign child ends at -1.
            if (child && child->object() == labels[i])
                return int(i);
        }
        return -1;
    }
};

}  // namespace

QAccessibleInterface* canvasAccessibleFactory(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<CanvasLabel*>(object))
        return new LabelAccessible(label);
    auto* widget = qobject_cast<QWidget*>(object);
    // The surface's class is local to Canvas.cpp, so the widget is recognised by its parent: a
    // Canvas that names it as its surface.
    const auto* canvas = widget ? qobject_cast<Canvas*>(widget->parentWidget()) : nullptr;
    if (canvas && canvas->surface() == widget)
        return new SurfaceAccessible(widget);
    // Null declines the object, which leaves Qt to look for another interface.
    return nullptr;
}
