// The reference for start-up figures: an empty Qt main window and nothing else.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(557, 470);
    window.show();
    return app.exec();
}
