#pragma once

#include <QString>

#include <memory>

class QImage;
class QWidget;

// A printer with its dialog. It lives in a module of its own, so that Qt Print
// Support is loaded when the user prints and not with every start.
class Printer {
public:
    virtual ~Printer() = default;
    // The print dialog; true when the user confirmed.
    virtual bool choose(QWidget* owner, const QString& title) = 0;
    // A PDF file instead of the printer, for scripts and tests.
    virtual void printToFile(const QString& path) = 0;
    // The picture on one page, as large as the page allows and centred; false
    // when the printer could not be opened or the page not finished.
    virtual bool print(const QImage& picture) = 0;
};

// The module's entry point, with this signature.
using NewPrinter = Printer* (*)();
constexpr char newPrinterSymbol[] = "lobaraNewPrinter";
constexpr char printModuleName[] = "lobara-print.so";
// The module's folder beside the program: a folder of its own, so that no
// package tool takes the program's folder for one of shared libraries.
constexpr char printModuleFolder[] = "print";

// From the module in the print folder beside the program, or in folder; null
// when it cannot be loaded, with the reason in why.
std::unique_ptr<Printer> loadPrinter(QString& why, const QString& folder = QString());
