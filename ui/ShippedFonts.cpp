#include "ShippedFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QStringList>

QStringList shippedFontFolders()
{
    const QString here = QCoreApplication::applicationDirPath();
    // Beside the program; an installed lobara-render finds the folder beside
    // lobara in the program folder.
    return {here + QStringLiteral("/fonts"), QDir::cleanPath(here + QStringLiteral("/" LOBARA_FONTS_FROM_BINDIR))};
}

namespace {

bool registerFonts()
{
    for (const QString& folder : shippedFontFolders()) {
        const QDir dir(folder);
        bool found = false;
        for (const QString& file : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
            const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
            found = QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(shippedFontFamily)) || found;
        }
        if (found)
            return true;
    }
    return false;
}

}  // namespace

bool loadShippedFonts()
{
    static const bool loaded = registerFonts();
    return loaded;
}
