// The "Frequenz" menu: one frequency of a whole engine run at a time.
#include "MainCommands.h"

#include "StatusBar.h"

namespace {

// Panel 3: the frequency shown, and which of the two cuts it lacks.
QString frequencyText(const FrequencyPattern& f)
{
    QString text = f.name;
    if (!text.isEmpty() && !f.mhz)
        text = QStringLiteral("Frequenz ") + text;
    QString fehlt;
    if (!f.hasH)
        fehlt = QStringLiteral("ohne H-Diagramm");
    else if (!f.hasV)
        fehlt = QStringLiteral("ohne V-Diagramm");
    if (!fehlt.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(", ")) + fehlt;
    return text;
}

}  // namespace

// After a main file was read: its frequencies into the menu, the first one shown.
void MainCommands::runLoaded()
{
    view_.Frequenzen.clear();
    for (const FrequencyPattern& f : lauf_.frequencies)
        view_.Frequenzen << f.name;
    view_.Frequenz = 0;
    showFrequency();
}

void MainCommands::showFrequency()
{
    statusBar().setPanelText(3, frequencyText(lauf_.frequencies.at(std::size_t(view_.Frequenz))));
}

// The comparison at the main pattern's frequency when it holds it, else at its first.
void MainCommands::comparisonAtMainFrequency()
{
    if (vglLauf_.frequencies.empty() || lauf_.frequencies.empty())
        return;
    const int k = frequencyNamed(vglLauf_, lauf_.frequencies.at(std::size_t(view_.Frequenz)).name);
    storeFrequency(store_, vglLauf_.frequencies[std::size_t(k < 0 ? 0 : k)], Muster::Vergleich);
}

void MainCommands::mnuFrequenz_Click(int k)
{
    if (k < 0 || k >= int(lauf_.frequencies.size()))
        return;
    view_.Frequenz = k;
    storeFrequency(store_, lauf_.frequencies[std::size_t(k)], Muster::Haupt);
    showFrequency();
    showPointCount();
    redrawView(ScaleLabels::OnPolarGrid);
    // As after "Datei öffnen" and the comparison's "Datei öffnen": the main
    // pattern drawn with its own Punkte, then the comparison sets them.
    if (view_.vergleichloeschenEnabled && !vglLauf_.frequencies.empty()) {
        comparisonAtMainFrequency();
        drawComparison();
    }
}

void MainCommands::nextFrequency()
{
    if (view_.Frequenz + 1 < int(lauf_.frequencies.size()))
        mnuFrequenz_Click(view_.Frequenz + 1);
}

void MainCommands::previousFrequency()
{
    if (view_.Frequenz > 0)
        mnuFrequenz_Click(view_.Frequenz - 1);
}
