#include "ShippedFonts.h"

#include "CanvasLabel.h"
#include "LeanFontConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>

namespace {

// The program's folder, also before the QApplication exists.
QString programFolder()
{
    const QString here = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    if (!here.isEmpty() || !QCoreApplication::instance())
        return here;
    return QCoreApplication::applicationDirPath();
}

}  // namespace

QStringList shippedFontFolders()
{
    const QString here = programFolder();
    // Beside the program; an installed lobara-render finds the folder beside
    // lobara in the program folder.
    return {here + QStringLiteral("/fonts"), QDir::cleanPath(here + QStringLiteral("/" LOBARA_FONTS_FROM_BINDIR))};
}

namespace {

// The faces by name: a folder listing with a name filter would compile a
// regular expression, and that engine's pages are half a MiB of the window's memory.

bool registerFonts()
{
    // Known to Qt already, from fontconfig's cache of the folder.
    if (leanFontConfigHoldsShippedFonts())
        return true;
    for (const QString& folder : shippedFontFolders()) {
        bool found = false;
        for (const char* file : shippedFontFiles) {
            const int id = QFontDatabase::addApplicationFont(folder + QLatin1Char('/') + QLatin1String(file));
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

QFont windowFont()
{
    loadShippedFonts();
    // DejaVu Sans stands in should the shipped files be missing.
    QFont font;
    font.setFamilies({QString::fromLatin1(shippedFontFamily), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pointsToPixels(8.25));
    return font;
}
