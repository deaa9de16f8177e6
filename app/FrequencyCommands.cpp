// The "Frequenz" menu: one frequency of a whole engine run at a time.
#include "MainCommands.h"

#include "FixedText.h"
#include "StatusBar.h"
#include "Swr.h"
#include "frmFrequenzgang.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// "15", "7.5": a cut's place in the program's own number text.
QString degreesText(double d)
{
    const bool whole = std::abs(d - std::round(d)) < 0.05;
    return QString::fromStdString(fixedText(whole ? std::round(d) : d, whole ? 0 : 1));
}

// The ring of a 3-D table's H cut.
QString ringText(const FrequencyPattern& f)
{
    return f.hElevation ? QCoreApplication::translate("Frequenz", "H bei %1° Erhebung").arg(degreesText(*f.hElevation))
                        : QString();
}

// Panel 3: the frequency shown, and which of the two cuts it lacks; for a 3-D
// table the ring of its H cut.
QString frequencyText(const FrequencyPattern& f)
{
    if (f.grid) {
        const QString name = f.name.isEmpty() || f.mhz ? f.name
                                                       : QCoreApplication::translate("Frequenz", "Frequenz %1").arg(f.name);
        if (name.isEmpty() || ringText(f).isEmpty())
            return name + ringText(f);
        return QCoreApplication::translate("Frequenz", "%1, %2").arg(name, ringText(f));
    }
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
    const FrequencyPattern& f = picture_.shownFrequency();
    statusBar().setPanelText(3, frequencyText(f));
    // Panel 6: the plane of a 3-D table's V cut; beside the ring in panel 3 it would be cut off.
    statusBar().setPanelText(6, f.grid && f.vAzimuth ? QCoreApplication::translate("Frequenz", "V bei %1° Azimut")
                                                            .arg(degreesText(*f.vAzimuth))
                                                      : QString());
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
        openResponseWindow();
        showResponse();
    }
    raiseResponseWindow();
}

void MainCommands::openResponseWindow()
{
    frequenzgang_ = new frmFrequenzgang(&controls_.owner);
    QObject::connect(frequenzgang_, &frmFrequenzgang::frequencyChosen, &controls_.owner, [this](int k) {
        mnuFrequenz_Click(k);
        if (stateShown_)
            stateShown_();
    });
    QObject::connect(frequenzgang_, &frmFrequenzgang::measuredRequested, &controls_.owner,
                     [this] { loadMeasurement(); });
    QObject::connect(frequenzgang_, &frmFrequenzgang::touchstoneRequested, &controls_.owner,
                     [this] { saveTouchstone(); });
}

void MainCommands::raiseResponseWindow()
{
    frequenzgang_->show();
    frequenzgang_->raise();
    frequenzgang_->activateWindow();
}

// The open window follows the main file and the cuts chosen in it.
void MainCommands::showResponse()
{
    if (frequenzgang_)
        frequenzgang_->showRun(*picture_.runAsChosen(), store_.DateiPfad, view_.Frequenz, defaultZ0);
}

void MainCommands::closeResponseWindow()
{
    if (frequenzgang_)
        frequenzgang_->close();
}

frmFrequenzgang* MainCommands::responseWindow() const { return frequenzgang_; }
