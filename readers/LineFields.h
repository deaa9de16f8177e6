#pragma once

#include <cstddef>
#include <string_view>

// The fields of a line in the engine's listings and plot files are separated
// by blanks and tabs. Inline: every table row of a large run is split here.
inline bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The first position from pos on that holds no blank.
inline std::size_t skipBlanks(std::string_view line, std::size_t pos)
{
    while (pos < line.size() && isBlank(line[pos]))
        ++pos;
    return pos;
}

// The next blank-separated field from pos on; empty at the end of the line.
inline std::string_view nextField(std::string_view line, std::size_t& pos)
{
    pos = skipBlanks(line, pos);
    const std::size_t start = pos;
    while (pos < line.size() && !isBlank(line[pos]))
        ++pos;
    return line.substr(start, pos - start);
}

// The next field where commas separate fields as well as blanks (nec2++ -c);
// the commas of a field's end are passed over with its blanks.
inline std::string_view nextCommaField(std::string_view line, std::size_t& pos)
{
    while (pos < line.size() && (isBlank(line[pos]) || line[pos] == ','))
        ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && !isBlank(line[pos]) && line[pos] != ',')
        ++pos;
    return line.substr(start, pos - start);
}
