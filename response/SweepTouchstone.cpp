#include "SweepTouchstone.h"

#include "FixedText.h"
#include "TouchstoneWriter.h"

// Fixed English words, as the CSV's names are: the same bytes in every language.
std::string sweepTouchstone(const std::vector<ResponsePoint>& points, const QString& name, double z0)
{
    int leftOut = 0;
    int otherGrounds = 0;
    const OnePort port = responsePort(points, z0, &leftOut, &otherGrounds);
    QString source = QStringLiteral("source: the first source of the run");
    for (const ResponsePoint& p : points)
        if (p.figures.sourceTag && p.figures.sourceSegment) {
            source = QStringLiteral("source: tag %1, segment %2").arg(*p.figures.sourceTag).arg(*p.figures.sourceSegment);
            break;
        }
    QStringList comments{QStringLiteral("Touchstone 1.1, one port, written by Lobara"),
                         QStringLiteral("file: %1").arg(name), source,
                         QStringLiteral("Z0: %1 ohm").arg(QString::fromStdString(fixedText(z0, 2)))};
    if (leftOut > 0)
        comments << QStringLiteral("%1 frequencies without an impedance are left out").arg(leftOut);
    // One port holds each frequency once: a listing over several grounds gives its first.
    if (otherGrounds > 0)
        comments << QStringLiteral("ground 1 of the listing only; rows over its other grounds left out: %1").arg(otherGrounds);
    return touchstoneText(port, comments);
}
