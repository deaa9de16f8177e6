/*
 * Builds the CSV text row by row; each column adds its comma before its gain is looked at, so a
 * missing gain never shifts the fields behind it.
 */
#include "SweepsCsv.h"

#include "Figures.h"
#include "FixedText.h"

std::string sweepsCsv(const std::vector<CsvColumn>& columns)
{
    std::string text = "Winkel";
    for (const CsvColumn& c : columns)
        text += ',' + c.name.toStdString();
    text += '\n';
    for (int i = 0; i <= 360; ++i) {
        text += std::to_string(i);
        for (const CsvColumn& c : columns) {
            text += ',';
            if (c.gains && !isNullGain((*c.gains)[i]))
                text += fixedText((*c.gains)[i], 2);
        }
        text += '\n';
    }
    return text;
}
