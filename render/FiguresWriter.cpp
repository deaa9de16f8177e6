#include "FiguresWriter.h"

#include "FigureFields.h"
#include "TextEscapes.h"

#include <QStringList>

namespace {

QString frequencyOf(const FigureRecord& r) { return figureText(r.frequencyMHz, 3); }

QString cutsOf(const FigureRecord& r)
{
    // Without either cut the text is empty, which JSON shows as an empty string and not as null.
    if (r.hasH && r.hasV)
        return QStringLiteral("H+V");
    return r.hasH ? QStringLiteral("H") : r.hasV ? QStringLiteral("V") : QString();
}

QString textLine(const FigureRecord& r)
{
    const QString mhz = frequencyOf(r);
    QStringList parts{r.file, mhz.isEmpty() ? QString() : mhz + QStringLiteral(" MHz"), cutsOf(r)};
    for (const FigureField& f : figureFields()) {
        const QString number = f.text(r.figures);
        // A figure without a value leaves its caption standing alone, so the tabs still line up
        // with the other records.
        parts << (number.isEmpty() ? f.caption()
                                   : QStringLiteral("%1 %2%3").arg(f.caption(), number, QString::fromUtf8(f.unit)));
    }
    return parts.join(QLatin1Char('\t'));
}

QString csvHeader()
{
    // These three names must stay in step with the first three parts of csvLine().
    QStringList names{QStringLiteral("file"), QStringLiteral("frequency_mhz"), QStringLiteral("cuts")};
    for (const FigureField& f : figureFields())
        names << QString::fromLatin1(f.name);
    return names.join(QLatin1Char(','));
}

QString csvLine(const FigureRecord& r)
{
    // Only the file name is quoted where needed; the other parts go in as they are and must hold
    // no comma.
    QStringList parts{csvField(r.file), frequencyOf(r), cutsOf(r)};
    for (const FigureField& f : figureFields())
        parts << f.text(r.figures);
    return parts.join(QLatin1Char(','));
}

QString jsonObject(const FigureRecord& r)
{
    const auto orNull = [](const QString& number) { return number.isEmpty() ? QStringLiteral("null") : number; };
    QStringList parts{QStringLiteral("\"file\": ") + jsonString(r.file),
                      QStringLiteral("\"frequency_mhz\": ") + orNull(frequencyOf(r)),
                      QStringLiteral("\"cuts\": ") + jsonString(cutsOf(r))};
    for (const FigureField& f : figureFields()) {
        const QString text = f.text(r.figures);
        parts << QStringLiteral("\"%1\": %2").arg(QString::fromLatin1(f.name),
                                                  f.word && !text.isEmpty() ? jsonString(text) : orNull(text));
    }
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

}  // namespace

FiguresFormat figuresFormatNamed(const QString& name)
{
    if (name == QLatin1String("csv"))
        return FiguresFormat::Csv;
    if (name == QLatin1String("json"))
        return FiguresFormat::Json;
    return FiguresFormat::Text;
}

FiguresWriter::FiguresWriter(FiguresFormat format, QTextStream& out) : format_(format), out_(out)
{
    if (format_ == FiguresFormat::Csv)
        out_ << csvHeader() << '\n';
    if (format_ == FiguresFormat::Json)
        out_ << "[\n";
    // Flushed here so that the header is out before the first file is worked through, which may
    // take long.
    out_.flush();
}

void FiguresWriter::write(const FigureRecord& record)
{
    switch (format_) {
    case FiguresFormat::Text:
        out_ << textLine(record) << '\n';
        break;
    case FiguresFormat::Csv:
        out_ << csvLine(record) << '\n';
        break;
    case FiguresFormat::Json:
        // The comma that parts two objects leads the later one's line.
        out_ << (written_ == 0 ? "  " : ", ") << jsonObject(record) << '\n';
        break;
    }
    // Only zero or not zero matters: the first object gets no comma before it.
    ++written_;
    out_.flush();
}

void FiguresWriter::finish()
{
    // Without any record this gives "[" and "]" on two lines, still a valid empty array.
    if (format_ == FiguresFormat::Json)
        out_ << "]\n";
    out_.flush();
}
