#pragma once

// Before the QApplication exists: gives fontconfig a configuration of Lobara's
// own in place of the system's, unless the user names one (FONTCONFIG_FILE or
// FONTCONFIG_PATH). It knows the system's font folders and their caches, so
// that file names in every script find glyphs, and the rendering rules of a
// stock system; it leaves out the system's dozens of rule files, whose parsing
// is most of the font set-up at the first text. The shipped font's folders are
// among its folders, so that fontconfig reads their faces from its cache rather
// than Qt from the files at every start. False when the system's configuration stays.
bool useLeanFontConfig();

// Whether the configuration in use is Lobara's own and holds the shipped font files.
bool leanFontConfigHoldsShippedFonts();
