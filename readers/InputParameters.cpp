#include "InputParameters.h"

#include "Frequency.h"
#include "LeadingNumber.h"
#include "LineFields.h"
#include "RunBuild.h"

#include <array>
#include <cmath>
#include <set>

namespace {

constexpr int maxKopfzeilen = 2;
constexpr std::size_t feldzahl = 11;  // tag, segment, four complex values, power
constexpr std::size_t feldR = 6;
constexpr std::size_t feldX = 7;

// The first n blank-separated fields of a line; false when it has fewer.
template <std::size_t n>
bool fields(std::string_view line, std::array<std::string_view, n>& out)
{
    std::size_t pos = 0;
    for (std::string_view& field : out) {
        field = nextField(line, pos);
        if (field.empty())
            return false;
    }
    return true;
}

bool isNumber(std::string_view field)
{
    return hasLeadingNumber(field) && field.find_first_not_of("0123456789.+-Ee") == std::string_view::npos;
}

bool startsWithNumber(std::string_view line)
{
    std::array<std::string_view, 1> first;
    return fields(line, first) && isNumber(first[0]);
}

bool isBlankLine(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

std::optional<FeedImpedance> impedanceOf(std::string_view line)
{
    std::array<std::string_view, feldzahl> f;
    if (!fields(line, f))
        return std::nullopt;
    for (std::string_view field : f)
        if (!isNumber(field))
            return std::nullopt;
    const FeedImpedance z{leadingNumberValue(f[feldR]), leadingNumberValue(f[feldX])};
    if (!std::isfinite(z.r) || !std::isfinite(z.x) || !(z.r > 0))
        return std::nullopt;
    return z;
}

// Tag and segment, the first two fields of a row that impedanceOf took.
SourceImpedance sourceOf(std::string_view line, const FeedImpedance& z)
{
    std::array<std::string_view, 2> f;
    fields(line, f);
    return {int(leadingNumberValue(f[0])), int(leadingNumberValue(f[1])), z};
}

}  // namespace

void InputParameters::row(std::string_view line)
{
    if (startsWithNumber(line)) {
        const auto z = impedanceOf(line);
        // The first row gives the impedance; it and the rows after it are the block's sources.
        if (z && mhz_ && !zeilen_ && nachMhz_.try_emplace(*mhz_, *z).second)
            quellen_.push_back(sourceOf(line, *z));
        else if (z && zeilen_ && !quellen_.empty())
            quellen_.push_back(sourceOf(line, *z));
        zeilen_ = true;
        return;
    }
    if (zeilen_ || isBlankLine(line) || ++kopfzeilen_ > maxKopfzeilen)
        endBlock();  // after its rows, or without a row
}

void InputParameters::endBlock()
{
    if (mhz_ && !quellen_.empty())
        quellenNachMhz_.try_emplace(*mhz_, std::move(quellen_));
    quellen_.clear();
    zeilen_ = false;
    kopfzeilen_ = -1;
}

void InputParameters::zeile(std::string_view line)
{
    if (const std::size_t f = line.find("FREQUENCY :"); f != std::string_view::npos) {
        endBlock();
        mhz_ = listingFrequency(line.substr(f + 11));
        return;
    }
    if (kopfzeilen_ >= 0) {
        row(line);
        return;
    }
    if (line.find("ANTENNA INPUT PARAMETERS") != std::string_view::npos)
        kopfzeilen_ = 0;
}

void InputParameters::addTo(PatternRun& run, const std::vector<EngineTable>& tabellen) const
{
    std::set<double> mitMuster;
    for (const EngineTable& t : tabellen)
        if (t.mhz)
            mitMuster.insert(*t.mhz);
    for (FrequencyPattern& f : run.frequencies) {
        if (!f.mhz)
            continue;
        if (const auto z = nachMhz_.find(*f.mhz); z != nachMhz_.end())
            f.impedance = z->second;
        addSources(f);
    }
    for (const auto& [mhz, z] : nachMhz_) {
        if (mitMuster.count(mhz))
            continue;
        FrequencyPattern f;
        f.name = frequencyName(mhz);
        f.mhz = mhz;
        f.engine = true;
        f.impedance = z;
        addSources(f);
        run.impedanceOnly.push_back(std::move(f));
    }
}

void InputParameters::addSources(FrequencyPattern& f) const
{
    const auto q = quellenNachMhz_.find(*f.mhz);
    if (q != quellenNachMhz_.end())
        f.sources = q->second;
    else if (mhz_ == f.mhz && !quellen_.empty())  // the last block, at the end of the file
        f.sources = quellen_;
    if (!f.sources.empty())
        f.source = f.sources.front();
}
