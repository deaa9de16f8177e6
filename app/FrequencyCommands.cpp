// The "Frequenz" menu: one frequency of a whole engine run at a time.
#include "MainCommands.h"

#include "StatusBar.h"

#include <QCoreApplication>

namespace {

// Panel 3: the frequency shown, and which of the two cuts it lacks.
QString frequencyText(const FrequencyPattern& f)
{
    QString text = f.name;
    if (!text.isEmpty() && !f.mhz)
        text = QCoreApplication::translate("Frequenz", "Frequenz %1").arg(text);
    if (f.hasH && f.hasV)
        return text;
    if (text.isEmpty())
        return f.hasH ? QCoreApplication::translate("Frequenz", "ohne V-Diagramm")
                      : QCoreApplication::translate("Frequenz", "ohne H-Diagramm");
    return (f.hasH ? QCoreApplication::translate("Frequenz", "%1, ohne V-Diagramm")
                   : QCoreApplication::translate("Frequenz", "%1, ohne H-Diagramm"))
        .arg(text);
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
