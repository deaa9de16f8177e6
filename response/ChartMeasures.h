#pragma once

#include <QCoreApplication>
#include <QString>

// The frequency-response chart's measures in pixels, shared by its panels.
namespace chartMeasures {

constexpr double seitenRand = 8;
constexpr double achsenRand = 56;   // left and right of the panels, for the numbers
constexpr double titelHoehe = 22;
constexpr double kopfHoehe = 24;    // above a panel: axis titles and legend, clear of the top number
constexpr double zahlenHoehe = 16;  // under a panel: the frequencies
constexpr double swrOben = 10;      // SWR beyond it leaves the panel
constexpr int markenBis = 40;       // points get a marker up to this many
constexpr double maxAchse = 1e9;    // values beyond it widen no axis: they leave the panel

// The context lupdate files these texts under: tr() inside the class.
inline QString tr(const char* text) { return QCoreApplication::translate("ResponseChart", text); }

}  // namespace chartMeasures
