// The floor of a window like Lobara's: an empty Qt main window with the same
// menu bar, a status bar of eight text panels and one line of text, and
// nothing else (no file, no drawing, no fonts of its own).
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    const char* const menus[] = {"&Datei", "&Mode", "&Ebene", "&Vergleichen", "&Einheit", "&Extras", "&?"};
    for (const char* title : menus) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(title));
        for (int i = 0; i < 3; ++i)
            menu->addAction(QStringLiteral("Eintrag %1").arg(i + 1));
    }
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const char* text : {"", "Status:", "0", "", "° ", "dB", "25.12.2026", "12:00"}) {
        auto* panel = new QLabel(QString::fromUtf8(text));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        layout->addWidget(panel);
    }
    window.statusBar()->addWidget(row, 1);
    window.setCentralWidget(new QLabel(QStringLiteral("H-Diagramm -3dB: 64°")));
    window.resize(557, 470);
    window.show();
    return app.exec();
}
