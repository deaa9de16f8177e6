#include "ListingState.h"

#include "Frequency.h"
#include "LineFields.h"

namespace {

bool holds(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

std::string_view trimmed(std::string_view line)
{
    while (!line.empty() && isBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && (isBlank(line.back()) || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

bool isBlankLine(std::string_view line) { return trimmed(line).empty(); }

// Lines that only an engine's listing holds, whichever engine wrote it.
bool engineLine(std::string_view line)
{
    // The card echo is "DATA CARD No:", "***** DATA CARD NO." or "*****  DATA CARD N0.".
    for (std::string_view text : {"ANTENNA INPUT PARAMETERS", "STRUCTURE SPECIFICATION", "ANTENNA ENVIRONMENT",
                                  "DATA CARD N", "***** INPUT LINE", "SOURCE DATA"})
        if (holds(line, text))
            return true;
    return false;
}

bool startsAnyCase(std::string_view text, std::string_view start)
{
    if (text.size() < start.size())
        return false;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (text[i] != start[i] && !(text[i] >= 'a' && text[i] <= 'z' && text[i] - 'a' + 'A' == start[i]))
            return false;
    return true;
}

// An environment named in words, as the NEC engines do (some builds of
// nec2dxs write "FINITE ground.").
std::optional<bool> environmentInWords(std::string_view line)
{
    const std::string_view t = trimmed(line);
    if (t.size() == 10 && startsAnyCase(t, "FREE SPACE"))
        return false;
    if (startsAnyCase(t, "FINITE GROUND") || startsAnyCase(t, "PERFECT GROUND"))
        return true;
    return std::nullopt;
}

// The lines of an environment block that tell one ground from another; the
// complex dielectric constant changes with the frequency and tells nothing.
bool groundConstant(std::string_view line)
{
    if (holds(line, "COMPLEX"))
        return false;
    for (std::string_view text : {"DIELECTRIC", "CONDUCTIVITY", "MEDIA", "RADIAL", "WIRES", "WIRE LENGTH",
                                  "WIRE RADIUS", "CLIFF"})
        if (holds(line, text))
            return true;
    return false;
}

}  // namespace

bool ListingState::frequency(std::string_view line)
{
    // Before a banner any engine's frequency line counts; after it, its engine's.
    std::string_view mark = dialect_->frequencyMark;
    std::size_t at = line.find(mark);
    for (std::size_t d = 0; at == std::string_view::npos && !bannerSeen_ && d < dialects().size(); ++d) {
        mark = dialects()[d].frequencyMark;
        at = line.find(mark);
    }
    if (at == std::string_view::npos)
        return false;
    mhz_ = listingFrequency(line.substr(at + mark.size()));
    if (!mhz_)
        ++unbenannt_;
    return true;
}

void ListingState::closeEnvironment()
{
    environmentOpen_ = false;
    std::size_t k = 0;
    while (k < environments_.size() && environments_[k] != environmentKey_)
        ++k;
    if (k == environments_.size())
        environments_.push_back(environmentKey_);
    environment_ = int(k) + 1;
}

bool ListingState::environmentLine(std::string_view line)
{
    std::optional<bool> kind;
    if (!dialect_->environmentMark.empty()) {
        if (const std::size_t at = line.find(dialect_->environmentMark); at != std::string_view::npos) {
            std::size_t pos = at + dialect_->environmentMark.size();
            kind = nextField(line, pos) == "-1";
        }
    } else {
        kind = environmentInWords(line);
    }
    if (!kind)
        return false;
    if (environmentOpen_)
        closeEnvironment();
    ground_ = kind;
    environmentOpen_ = true;
    environmentKey_ = trimmed(line);
    return true;
}

int ListingState::unnamedNumber()
{
    if (unbenannt_ == 0)
        unbenannt_ = 1;
    return unbenannt_;
}

int ListingState::environment()
{
    if (environmentOpen_)
        closeEnvironment();
    return environment_;
}

void ListingState::zeile(std::string_view line)
{
    frequencyLine_ = false;
    if (!bannerSeen_) {
        if (const Dialect* d = dialectOfBanner(line)) {
            dialect_ = d;
            bannerSeen_ = engineRun_ = true;
            return;
        }
    } else if (const Dialect* d = dialectOfMininecLine(line); d && dialect_->impedanceInBrackets) {
        dialect_ = d;
    }
    if (frequency(line)) {
        frequencyLine_ = engineRun_ = true;
        return;
    }
    if (environmentLine(line)) {
        engineRun_ = true;
        return;
    }
    if (environmentOpen_) {
        if (isBlankLine(line))
            closeEnvironment();
        else if (groundConstant(line))
            (environmentKey_ += '\n') += trimmed(line);
        return;
    }
    engineRun_ = engineRun_ || engineLine(line);
}
