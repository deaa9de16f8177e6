#pragma once

// What Lobara's programs set before their QApplication exists.
void configureApplication();

// After it: the shipped font becomes every widget's font, so the layout holds
// whatever the desktop's font settings are.
void useShippedFont();

// After it: Qt's own texts (file and print dialogs, buttons) in German, as
// all of Lobara's texts are. False when Qt's German catalogue is not installed.
bool useQtGermanTexts();
