/*
 * Splits a line at blanks and tabs; nextField leaves pos behind the field it returns, so repeated
 * calls walk the line.
 */
#include "LineFields.h"

std::size_t skipBlanks(std::string_view line, std::size_t pos)
{
    while (pos < line.size() && isBlank(line[pos]))
        ++pos;
    return pos;
}

std::string_view nextField(std::string_view line, std::size_t& pos)
{
    pos = skipBlanks(line, pos);
    const std::size_t start = pos;
    while (pos < line.size() && !isBlank(line[pos]))
        ++pos;
    return line.substr(start, pos - start);
}
