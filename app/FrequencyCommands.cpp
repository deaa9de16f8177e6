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

void MainCommands::showFrequency()
{
    statusBar().setPanelText(3, frequencyText(run().frequencies.at(std::size_t(view_.Frequenz))));
}

void MainCommands::mnuFrequenz_Click(int k)
{
    if (!picture_.selectFrequency(k))
        return;
    showFrequency();
    showPointCount(run().frequencies[std::size_t(k)].punkte);
}

void MainCommands::nextFrequency()
{
    if (view_.Frequenz + 1 < int(run().frequencies.size()))
        mnuFrequenz_Click(view_.Frequenz + 1);
}

void MainCommands::previousFrequency()
{
    if (view_.Frequenz > 0)
        mnuFrequenz_Click(view_.Frequenz - 1);
}
