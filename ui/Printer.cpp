/*
 * Loads the print module at run time and has its entry point make the printer, which the caller
 * then owns.
 */
#include "Printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

std::unique_ptr<Printer> loadPrinter(QString& why, const QString& folder)
{
    const QString from
        = folder.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(printModuleFolder))
                           : folder;
    // Never unloaded: the printers it makes have their code there.
    QLibrary module(from + QLatin1Char('/') + QLatin1String(printModuleName));
    // resolve() loads the library first, so a missing file and a missing symbol both end in null
    // here.
    const auto make = reinterpret_cast<NewPrinter>(module.resolve(newPrinterSymbol));
    if (!make) {
        why = QCoreApplication::translate("Printer", "Das Druckmodul %1 kann nicht geladen werden.\n\n%2")
                  .arg(QDir::toNativeSeparators(module.fileName()), module.errorString());
        return nullptr;
    }
    return std::unique_ptr<Printer>(make());
}
