#include "SweepTouchstone.h"

#include "FixedText.h"
#include "TouchstoneWriter.h"

// Fixed English words, as the CSV's names are: the same bytes in every language.
std::string sweepTouchstone(const std::vector<ResponsePoint>& points, const QString& name, double z0)
{
    // One port holds each frequency once: a listing over several grounds gives its first.
    const std::vector<GroundPoints> grounds = pointsByGround(points);
    const std::vector<ResponsePoint>& first = grounds.size() > 1 ? grounds.front().points : points;
    int leftOut = 0;
    const OnePort port = responsePort(first, z0, &leftOut);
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
    if (grounds.size() > 1)
        comments << QStringLiteral("ground %1 of the listing only; rows over its other grounds left out: %2")
                        .arg(grounds.front().ground.value_or(0))
                        .arg(points.size() - first.size());
    return touchstoneText(port, comments);
}
