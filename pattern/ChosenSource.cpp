#include "ChosenSource.h"

#include <QStringList>

#include <algorithm>

namespace {

template <typename Each>
void eachFrequency(PatternRun& run, Each each)
{
    for (FrequencyPattern& f : run.frequencies)
        each(f);
    for (FrequencyPattern& f : run.impedanceOnly)
        each(f);
}

}  // namespace

std::vector<SourceId> runSources(const PatternRun& run)
{
    std::vector<SourceId> out;
    for (const auto* list : {&run.frequencies, &run.impedanceOnly})
        for (const FrequencyPattern& f : *list)
            for (const SourceImpedance& s : f.sources)
                if (const SourceId id{s.tag, s.segment}; std::find(out.begin(), out.end(), id) == out.end())
                    out.push_back(id);
    return out;
}

std::optional<SourceId> sourceNamed(const PatternRun& run, const QString& text)
{
    const std::vector<SourceId> sources = runSources(run);
    const QStringList parts = text.split(QLatin1Char('/'));
    bool ok = false, ok2 = false;
    if (parts.size() == 1) {
        const int n = parts[0].toInt(&ok);
        if (ok && n >= 1 && n <= int(sources.size()))
            return sources[std::size_t(n - 1)];
    } else if (parts.size() == 2) {
        const SourceId id{parts[0].toInt(&ok), parts[1].toInt(&ok2)};
        if (ok && ok2 && std::find(sources.begin(), sources.end(), id) != sources.end())
            return id;
    }
    return std::nullopt;
}

QString sourcesText(const std::vector<SourceId>& sources)
{
    QStringList parts;
    for (std::size_t k = 0; k < sources.size(); ++k)
        parts << QStringLiteral("%1 (%2/%3)").arg(k + 1).arg(sources[k].tag).arg(sources[k].segment);
    return parts.join(QStringLiteral(", "));
}

void chooseSource(PatternRun& run, const SourceId& source)
{
    eachFrequency(run, [&](FrequencyPattern& f) {
        const auto s = std::find_if(f.sources.begin(), f.sources.end(), [&](const SourceImpedance& q) {
            return q.tag == source.tag && q.segment == source.segment;
        });
        f.impedance = s == f.sources.end() ? std::nullopt : std::optional(s->z);
        f.source = s == f.sources.end() ? std::nullopt : std::optional(*s);
    });
}
