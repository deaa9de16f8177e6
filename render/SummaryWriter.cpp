#include "SummaryWriter.h"

#include "FixedText.h"
#include "TextEscapes.h"

#include <QCoreApplication>
#include <QStringList>

#include <functional>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("lobara-render", text); }

struct Column {
    const char* name;
    std::vector<double> values;
    int decimals;
};

std::vector<Column> columnsOf(const BandFigures& b)
{
    std::vector<double> from, to, width;
    for (const SwrBand& band : b.bands) {
        from.push_back(band.from);
        to.push_back(band.to);
        width.push_back(band.width());
    }
    const auto one = [](const std::optional<double>& v) { return v ? std::vector<double>{*v} : std::vector<double>{}; };
    return {{"resonance_mhz", b.resonances, 3}, {"swr_min", one(b.swrMin), 3}, {"swr_min_mhz", one(b.swrMinMhz), 3},
            {"swr2_from_mhz", from, 3},         {"swr2_to_mhz", to, 3},         {"swr2_width_mhz", width, 3}};
}

QString joined(const Column& c, const QString& between)
{
    QStringList parts;
    for (double v : c.values)
        parts << QString::fromStdString(fixedText(v, c.decimals));
    return parts.join(between);
}

QString jsonValue(const Column& c)
{
    if (c.values.empty())
        return QStringLiteral("null");
    if (c.values.size() == 1)
        return joined(c, {});
    return QLatin1Char('[') + joined(c, QStringLiteral(", ")) + QLatin1Char(']');
}

const char* const labels[] = {QT_TRANSLATE_NOOP("lobara-render", "Resonanz"),
                              QT_TRANSLATE_NOOP("lobara-render", "SWR-Minimum"),
                              QT_TRANSLATE_NOOP("lobara-render", "bei"),
                              QT_TRANSLATE_NOOP("lobara-render", "2:1 von"),
                              QT_TRANSLATE_NOOP("lobara-render", "bis"),
                              QT_TRANSLATE_NOOP("lobara-render", "Breite")};
const char* const groundLabel = QT_TRANSLATE_NOOP("lobara-render", "Boden");

}  // namespace

SummaryWriter::SummaryWriter(const QString& format, QTextStream& out) : format_(format), out_(out)
{
    if (format_ == QLatin1String("csv")) {
        QStringList names{QStringLiteral("file")};
        for (const Column& c : columnsOf({}))
            names << QString::fromLatin1(c.name);
        names << QStringLiteral("ground");
        out_ << names.join(QLatin1Char(',')) << '\n';
    }
    if (format_ == QLatin1String("json"))
        out_ << "[\n";
    out_.flush();
}

void SummaryWriter::write(const QString& file, const GroundBands& bands)
{
    const std::vector<Column> columns = columnsOf(bands.figures);
    const QString ground = bands.ground ? QString::number(*bands.ground) : QString();
    if (format_ == QLatin1String("csv")) {
        QStringList parts{csvField(file)};
        for (const Column& c : columns)
            parts << joined(c, QStringLiteral(";"));
        parts << ground;
        out_ << parts.join(QLatin1Char(',')) << '\n';
    } else if (format_ == QLatin1String("json")) {
        QStringList parts{QStringLiteral("\"file\": ") + jsonString(file)};
        for (const Column& c : columns)
            parts << QStringLiteral("\"%1\": %2").arg(QString::fromLatin1(c.name), jsonValue(c));
        parts << QStringLiteral("\"ground\": ") + (ground.isEmpty() ? QStringLiteral("null") : ground);
        out_ << (written_ == 0 ? "  " : ", ") << QLatin1Char('{') << parts.join(QStringLiteral(", ")) << "}\n";
    } else {
        QStringList parts{file};
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const QString unit = k == 1 ? QString() : QStringLiteral(" MHz");
            const QString values = joined(columns[k], QStringLiteral(", "));
            parts << (values.isEmpty() ? tr(labels[k]) : tr(labels[k]) + QLatin1Char(' ') + values + unit);
        }
        const QString boden = tr(groundLabel);
        parts << (ground.isEmpty() ? boden : boden + QLatin1Char(' ') + ground);
        out_ << parts.join(QLatin1Char('\t')) << '\n';
    }
    ++written_;
    out_.flush();
}

void SummaryWriter::finish()
{
    if (format_ == QLatin1String("json"))
        out_ << "]\n";
    out_.flush();
}
