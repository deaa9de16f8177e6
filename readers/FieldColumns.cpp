#include "FieldColumns.h"

#include "LeadingNumber.h"
#include "LineFields.h"

namespace {

bool zahl(std::string_view feld, float& wert)
{
    double d = 0;
    if (!numberField(feld, d))
        return false;
    wert = toSingle(d);
    return std::isfinite(wert);
}

bool istZahl(std::string_view feld)
{
    double d = 0;
    return numberField(feld, d);
}

}  // namespace

std::optional<Feld> fieldColumns(std::string_view line, std::size_t pos)
{
    if (!istZahl(nextField(line, pos)) || !istZahl(nextField(line, pos)))
        return std::nullopt;
    std::size_t vorSinn = pos;
    const std::string_view sinn = nextField(line, pos);
    if (istZahl(sinn))
        pos = vorSinn;
    Feld f;
    if (!zahl(nextField(line, pos), f.thetaBetrag) || !zahl(nextField(line, pos), f.thetaPhase)
        || !zahl(nextField(line, pos), f.phiBetrag) || !zahl(nextField(line, pos), f.phiPhase))
        return std::nullopt;
    if (!nextField(line, pos).empty())
        return std::nullopt;
    return f;
}

void takeComponent(std::string_view line, std::size_t pos, Polarisation p, TableRow& row, EngineTable& table)
{
    const std::optional<Feld> f = fieldColumns(line, pos);
    if (!f) {
        if (p != Polarisation::Total)
            row.gain = -999.99f;
        table.ellipsen.push_back({});
        return;
    }
    table.felder = true;
    if (p != Polarisation::Total)
        row.gain = componentGain(row.gain, *f, p);
    table.ellipsen.push_back(ellipseOf(*f));
}
