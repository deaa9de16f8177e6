#include "LeanFontConfig.h"

#include "ShippedFonts.h"

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <fontconfig/fontconfig.h>

namespace {

// The shipped font's folders (%1), the folders and caches of Debian's
// fonts.conf, and what its conf.d sets by default: no bitmap fonts, slight
// hinting, grey antialiasing, the default LCD filter. Text looks as it did
// with the system's configuration.
constexpr char configuration[] = R"(<?xml version="1.0"?>
<fontconfig>
%1
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont>
    <rejectfont><pattern><patelt name="scalable"><bool>false</bool></patelt></pattern></rejectfont>
  </selectfont>
  <match target="pattern">
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
</fontconfig>
)";

bool holdsShippedFonts = false;

QByteArray shippedFolderEntries()
{
    QString entries;
    for (const QString& folder : shippedFontFolders())
        entries += QStringLiteral("  <dir>%1</dir>\n").arg(folder.toHtmlEscaped());
    return entries.toUtf8();
}

// Whether a face of the configuration's fonts is one of the shipped files.
bool holdsShippedFace(FcConfig* config)
{
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    if (!fonts)
        return false;
    const QStringList folders = shippedFontFolders();
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        const QString path = QString::fromUtf8(reinterpret_cast<const char*>(file));
        for (const QString& folder : folders)
            if (path == folder + QLatin1Char('/') + QLatin1String(shippedFontFiles[0]))
                return true;
    }
    return false;
}

}  // namespace

bool leanFontConfigHoldsShippedFonts() { return holdsShippedFonts; }

bool useLeanFontConfig()
{
    if (!qEnvironmentVariableIsEmpty("FONTCONFIG_FILE") || !qEnvironmentVariableIsEmpty("FONTCONFIG_PATH"))
        return false;
    // Made current before Qt's first FcInit(), which then takes it as it is.
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    const QByteArray text = QByteArray(configuration).replace("%1", shippedFolderEntries());
    const bool ok = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.constData()), FcFalse)
                    && FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    holdsShippedFonts = ok && holdsShippedFace(config);
    FcConfigDestroy(config);  // the current configuration holds its own reference
    return ok;
}
