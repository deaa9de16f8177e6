#pragma once

#include <QProxyStyle>

// The style Qt chose, with one icon of its own: the menu bar's extension
// button, which the style would read from an image file when the menu bar is
// made. Reading it loads every image-format plugin, a cost at each start for a
// button that Lobara's menu bar, wide enough for its menus, never shows.
class LeanStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
