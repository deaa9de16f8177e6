// The print module: Qt's printer and print dialog behind the Printer interface.
#include "Printer.h"

#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

class QtPrinter : public Printer {
public:
    bool choose(QWidget* owner, const QString& title) override
    {
        // The dialog works on printer_ itself, so the settings accepted there are the ones print
        // uses later.
        QPrintDialog dialog(&printer_, owner);
        if (!title.isEmpty())
            dialog.setWindowTitle(title);
        return dialog.exec() == QDialog::Accepted;
    }

    void printToFile(const QString& path) override
    {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(path);
    }

    bool print(const QImage& picture) override
    {
        QPainter painter;
        if (!painter.begin(&printer_))
            return false;
        const QRect page = painter.viewport();
        // The largest size of the picture's shape that fits the page: 400 by 200 on 1000 by 1000
        // gives 1000 by 500, then centred.
        const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), size);
        target.moveCenter(page.center());
        painter.drawImage(target, picture);
        return painter.end();
    }

private:
    QPrinter printer_;
};

}  // namespace

// C linkage keeps the exported name unmangled; the caller owns the new object.
extern "C" Q_DECL_EXPORT Printer* lobaraNewPrinter()
{
    return new QtPrinter;
}
