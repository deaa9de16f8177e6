#include "FiguresWriter.h"

#include "FixedText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// A figure column: its CSV and JSON name, its label and unit in text.
struct Field {
    const char* name;
    const char* label;
    const char* unit;
    int decimals;
    std::optional<double> (*value)(const Figures&);
};

template <typename T>
std::optional<double> asDouble(const std::optional<T>& v)
{
    if (!v)
        return std::nullopt;
    return double(*v);
}

const Field fields[] = {
    {"max_dbi", QT_TRANSLATE_NOOP("FiguresWriter", "Gewinn"), " dBi", 2, [](const Figures& f) { return f.maxGainDbi; }},
    {"max_dbd", QT_TRANSLATE_NOOP("FiguresWriter", "Gewinn"), " dBd", 2, [](const Figures& f) { return f.maxGainDbd; }},
    {"azimuth_deg", QT_TRANSLATE_NOOP("FiguresWriter", "Azimut"), "°", 0, [](const Figures& f) { return asDouble(f.azimuth); }},
    {"takeoff_deg", QT_TRANSLATE_NOOP("FiguresWriter", "Erhebung"), "°", 0, [](const Figures& f) { return asDouble(f.takeOff); }},
    {"fb_db", QT_TRANSLATE_NOOP("FiguresWriter", "F/B"), " dB", 2, [](const Figures& f) { return f.frontToBack; }},
    {"fr_db", QT_TRANSLATE_NOOP("FiguresWriter", "F/R"), " dB", 2, [](const Figures& f) { return f.frontToRear; }},
    {"beamwidth_h_deg", QT_TRANSLATE_NOOP("FiguresWriter", "Breite H"), "°", 2, [](const Figures& f) { return f.beamwidthH; }},
    {"beamwidth_v_deg", QT_TRANSLATE_NOOP("FiguresWriter", "Breite V"), "°", 2, [](const Figures& f) { return f.beamwidthV; }},
    {"lower_elevation_deg", QT_TRANSLATE_NOOP("FiguresWriter", "V unten"), "°", 2, [](const Figures& f) { return f.lowerElevation; }},
    {"upper_elevation_deg", QT_TRANSLATE_NOOP("FiguresWriter", "V oben"), "°", 2, [](const Figures& f) { return f.upperElevation; }},
    {"sidelobe_h_db", QT_TRANSLATE_NOOP("FiguresWriter", "Nebenkeule H"), " dB", 2, [](const Figures& f) { return f.sideLobeH; }},
    {"sidelobe_v_db", QT_TRANSLATE_NOOP("FiguresWriter", "Nebenkeule V"), " dB", 2, [](const Figures& f) { return f.sideLobeV; }},
};

QString numberOf(const std::optional<double>& v, int decimals)
{
    return v ? QString::fromStdString(fixedText(*v, decimals)) : QString();
}

QString label(const Field& f) { return QCoreApplication::translate("FiguresWriter", f.label); }

QString frequencyOf(const FigureRecord& r) { return numberOf(r.frequencyMHz, 3); }

QString cutsOf(const FigureRecord& r)
{
    if (r.hasH && r.hasV)
        return QStringLiteral("H+V");
    return r.hasH ? QStringLiteral("H") : r.hasV ? QStringLiteral("V") : QString();
}

QString csvField(const QString& s)
{
    if (!s.contains(QLatin1Char(',')) && !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n'))
        && !s.contains(QLatin1Char('\r')))
        return s;
    QString quoted = s;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString jsonString(const QString& s)
{
    QString j = QStringLiteral("\"");
    for (const QChar c : s) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            j += QLatin1Char('\\') + QString(c);
        else if (c.unicode() < 0x20)
            j += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            j += c;
    }
    return j + QLatin1Char('"');
}

QString textLine(const FigureRecord& r)
{
    QStringList parts{r.file, r.frequencyMHz ? frequencyOf(r) + QStringLiteral(" MHz") : QString(), cutsOf(r)};
    for (const Field& f : fields) {
        const auto v = f.value(r.figures);
        parts << (v ? QStringLiteral("%1 %2%3").arg(label(f), numberOf(v, f.decimals), QString::fromUtf8(f.unit))
                    : label(f));
    }
    return parts.join(QLatin1Char('\t'));
}

QString csvHeader()
{
    QStringList names{QStringLiteral("file"), QStringLiteral("frequency_mhz"), QStringLiteral("cuts")};
    for (const Field& f : fields)
        names << QString::fromLatin1(f.name);
    return names.join(QLatin1Char(','));
}

QString csvLine(const FigureRecord& r)
{
    QStringList parts{csvField(r.file), frequencyOf(r), cutsOf(r)};
    for (const Field& f : fields)
        parts << numberOf(f.value(r.figures), f.decimals);
    return parts.join(QLatin1Char(','));
}

QString jsonObject(const FigureRecord& r)
{
    const auto orNull = [](const QString& number) { return number.isEmpty() ? QStringLiteral("null") : number; };
    QStringList parts{QStringLiteral("\"file\": ") + jsonString(r.file),
                      QStringLiteral("\"frequency_mhz\": ") + orNull(frequencyOf(r)),
                      QStringLiteral("\"cuts\": ") + jsonString(cutsOf(r))};
    for (const Field& f : fields)
        parts << QStringLiteral("\"%1\": %2").arg(QString::fromLatin1(f.name),
                                                  orNull(numberOf(f.value(r.figures), f.decimals)));
    return QStringLiteral("  {") + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

}  // namespace

FiguresWriter::FiguresWriter(FiguresFormat format, QTextStream& out) : format_(format), out_(out) {}

void FiguresWriter::write(const FigureRecord& record)
{
    switch (format_) {
    case FiguresFormat::Text:
        out_ << textLine(record) << '\n';
        break;
    case FiguresFormat::Csv:
        if (written_ == 0)
            out_ << csvHeader() << '\n';
        out_ << csvLine(record) << '\n';
        break;
    case FiguresFormat::Json:
        out_ << (written_ == 0 ? "[\n" : ",\n") << jsonObject(record);
        break;
    }
    ++written_;
    out_.flush();
}

void FiguresWriter::finish()
{
    if (format_ == FiguresFormat::Csv && written_ == 0)
        out_ << csvHeader() << '\n';
    if (format_ == FiguresFormat::Json)
        out_ << (written_ == 0 ? "[]\n" : "\n]\n");
    out_.flush();
}
