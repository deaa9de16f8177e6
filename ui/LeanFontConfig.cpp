#include "LeanFontConfig.h"

#include <QtGlobal>

#include <fontconfig/fontconfig.h>

namespace {

// The folders and caches of Debian's fonts.conf, and what its conf.d sets by
// default: no bitmap fonts, slight hinting, grey antialiasing, the default LCD
// filter. Text looks as it did with the system's configuration.
constexpr char configuration[] = R"(<?xml version="1.0"?>
<fontconfig>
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

}  // namespace

bool useLeanFontConfig()
{
    if (!qEnvironmentVariableIsEmpty("FONTCONFIG_FILE") || !qEnvironmentVariableIsEmpty("FONTCONFIG_PATH"))
        return false;
    // Made current before Qt's first FcInit(), which then takes it as it is.
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    const bool ok = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(configuration), FcFalse)
                    && FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    FcConfigDestroy(config);  // the current configuration holds its own reference
    return ok;
}
