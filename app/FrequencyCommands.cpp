// The "Frequenz" menu: one frequency of a whole engine run at a time.
#include "MainCommands.h"

#include "StatusBar.h"
#include "Swr.h"
#include "frmFrequenzgang.h"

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
    if (frequenzgang_)
        frequenzgang_->markFrequency(k);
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

void MainCommands::mnuFrequenzgang_Click()
{
    if (run().frequencies.size() < 2)
        return;
    if (!frequenzgang_) {
        frequenzgang_ = new frmFrequenzgang(&controls_.owner);
        QObject::connect(frequenzgang_, &frmFrequenzgang::frequencyChosen, &controls_.owner, [this](int k) {
            mnuFrequenz_Click(k);
            if (stateShown_)
                stateShown_();
        });
        showResponse();
    }
    frequenzgang_->show();
    frequenzgang_->raise();
    frequenzgang_->activateWindow();
}

// The open window follows the main file.
void MainCommands::showResponse()
{
    if (frequenzgang_)
        frequenzgang_->showRun(run(), store_.DateiPfad, view_.Frequenz, defaultZ0);
}

void MainCommands::closeResponseWindow()
{
    if (frequenzgang_)
        frequenzgang_->close();
}

frmFrequenzgang* MainCommands::responseWindow() const { return frequenzgang_; }
