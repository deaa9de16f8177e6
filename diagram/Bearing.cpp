#include "Bearing.h"

#include <QCoreApplication>

#include <cmath>

float screenTurn(const BearingView& b)
{
    return b.peilung == Peilung::Kompass && b.norden == NorthAxis::X ? 90 : 0;
}

double bearingOnScreen(double winkel)
{
    const double b = std::fmod(90 - winkel, 360.0);
    return b < 0 ? b + 360 : b + 0.0;
}

double axisBearing(double bearing) { return bearing > 180 ? bearing - 360 : bearing; }

double bearingOnAxis(double axis)
{
    const double b = std::fmod(axis, 360.0);
    return b < 0 ? b + 360 : b + 0.0;
}

QString bearingCaption(int grad)
{
    switch (grad) {
    case 0: return QCoreApplication::translate("Kompass", "N 0°");
    case 90: return QCoreApplication::translate("Kompass", "O 90°");
    case 180: return QCoreApplication::translate("Kompass", "S 180°");
    case 270: return QCoreApplication::translate("Kompass", "W 270°");
    default: return QString::number(grad) + QStringLiteral("°");
    }
}
