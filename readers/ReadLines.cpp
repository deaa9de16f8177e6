#include "ReadLines.h"

#include "EngineLayout.h"
#include "LeadingNumber.h"


ReadStatus statusOf(LineReader::Status st)
{
    return st == LineReader::Status::Error ? ReadStatus::Unreadable : ReadStatus::NoPattern;
}

bool hatZeichen(std::string_view line)
{
    return line.find_first_not_of(" \t") != std::string_view::npos;
}

float wert(std::string_view feld) { return toSingle(leadingNumberValue(feld)); }

LineReader::Status ReadLines::nextLine(std::string_view& line)
{
    if (naechste_ < vorrat_.size()) {
        line = vorrat_[naechste_++];
        return LineReader::Status::Line;
    }
    return lines_.readLine(line);
}

LineReader::Status ReadLines::peekLayout(bool& engine)
{
    engine = false;
    std::string line;
    while (vorrat_.size() <= std::size_t(nec81MaxZeilen)) {
        const auto st = lines_.readLine(line);
        if (st == LineReader::Status::End)
            break;
        if (st != LineReader::Status::Line)
            return st;
        vorrat_.push_back(line);
        if (hatZeichen(line)) {
            engine = isEngineLine(line);
            break;
        }
    }
    return LineReader::Status::Line;
}
