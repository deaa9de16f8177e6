#include "UsageText.h"

#include <QCoreApplication>

namespace {

QString version()
{
    return QCoreApplication::translate("lobara", "Lobara %1 (Beta-Version 01.08)").arg(QLatin1String(LOBARA_VERSION))
           + QLatin1Char('\n');
}

QString help()
{
    return QCoreApplication::translate("lobara",
        "Aufruf: lobara [-fDATEI]\n"
        "        lobara --help | --version\n"
        "\n"
        "Lobara zeigt Strahlungsdiagramme von Antennen: das Listing (*.out) oder die Plotdatei\n"
        "(*.plt) einer NEC81- oder NEC-2-Feldstärkerechnung, horizontal, vertikal oder beides,\n"
        "polar (zentriert oder versetzt) oder kartesisch, mit dem Gewinn in dBi oder dBd und den\n"
        "-3-dB-Breiten. Eine zweite Datei lässt sich zum Vergleich darüberlegen, die Maus liest\n"
        "Winkel und Pegel ab, und das Diagramm lässt sich als Plotdatei speichern.\n"
        "\n"
        "  -fDATEI     öffnet DATEI beim Start. Die ersten zwei Zeichen der Befehlszeile fallen\n"
        "              weg, was sie auch sind; der Rest ist der Pfad: lobara -fyagi.out\n"
        "  --help      zeigt diese Hilfe\n"
        "  --version   zeigt die Version\n"
        "\n"
        "Ohne Fenster zeichnet lobara-render Diagramme als PNG, PDF oder SVG, genau wie das\n"
        "Fenster sie zeigt: lobara-render --help.\n");
}

}  // namespace

std::optional<QString> usageTextFor(const QString& commandLine)
{
    if (commandLine == QLatin1String("--help"))
        return help();
    if (commandLine == QLatin1String("--version"))
        return version();
    return std::nullopt;
}
