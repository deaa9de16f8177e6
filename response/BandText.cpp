#include "BandText.h"

#include "FixedText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString mhz(double v) { return QString::fromStdString(fixedText(v, 3)); }

}  // namespace

QString bandText(const BandFigures& b)
{
    QStringList parts;
    if (!b.resonances.empty()) {
        QStringList list;
        for (double f : b.resonances)
            list << mhz(f);
        parts << QCoreApplication::translate("BandText", "Resonanz %1 MHz").arg(list.join(QStringLiteral(", ")));
    }
    if (b.swrMin && b.swrMinMhz)
        parts << QCoreApplication::translate("BandText", "SWR-Minimum %1 bei %2 MHz").arg(QString::fromStdString(fixedText(*b.swrMin, 3)), mhz(*b.swrMinMhz));
    if (!b.bands.empty()) {
        QStringList list;
        for (const SwrBand& band : b.bands)
            list << QCoreApplication::translate("BandText", "%1–%2 MHz (%3 MHz)").arg(mhz(band.from), mhz(band.to), mhz(band.width()));
        parts << QCoreApplication::translate("BandText", "2:1 %1").arg(list.join(QStringLiteral(", ")));
    }
    return parts.join(QStringLiteral(" · "));
}

QString bandText(const std::vector<GroundBands>& grounds)
{
    if (grounds.size() == 1)
        return bandText(grounds.front().figures);
    QStringList parts;
    for (const GroundBands& g : grounds) {
        const QString text = bandText(g.figures);
        if (text.isEmpty())
            continue;
        parts << (g.ground ? QCoreApplication::translate("BandText", "Boden %1: %2").arg(*g.ground).arg(text) : text);
    }
    return parts.join(QStringLiteral("; "));
}
