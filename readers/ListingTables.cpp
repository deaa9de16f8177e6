#include "ListingTables.h"

#include "FieldColumns.h"
#include "Frequency.h"
#include "LeadingNumber.h"
#include "LineFields.h"

#include <cmath>

namespace {

bool istZahl(std::string_view feld)
{
    double wert = 0;
    return numberField(feld, wert);
}

bool zahl(std::string_view feld, float& wert)
{
    double d = 0;
    if (!numberField(feld, d))
        return false;
    wert = toSingle(d);
    return std::isfinite(wert);
}

bool enthaelt(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

std::string_view ohneRand(std::string_view line)
{
    while (!line.empty() && isBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && (isBlank(line.back()) || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

// The environment line of the listing's ANTENNA ENVIRONMENT block.
std::optional<bool> umgebung(std::string_view line)
{
    const std::string_view t = ohneRand(line);
    if (t == "FREE SPACE")
        return false;
    if (t.starts_with("FINITE GROUND") || t.starts_with("PERFECT GROUND"))
        return true;
    return std::nullopt;
}

}  // namespace

bool istNec81Kopf(std::string_view line) { return enthaelt(line, "DEGREES  DEGREES"); }

bool isEngineHeader(std::string_view line) { return enthaelt(line, "DEGREES   DEGREES"); }

bool ListingTables::tableRow(std::string_view line)
{
    // Theta, phi, two gains that are not used, TOTAL.
    TableRow row;
    std::size_t pos = 0;
    if (!zahl(nextField(line, pos), row.theta) || !zahl(nextField(line, pos), row.phi)
        || !istZahl(nextField(line, pos)) || !istZahl(nextField(line, pos))
        || !zahl(nextField(line, pos), row.gain))
        return false;
    if (komponente_)
        takeComponent(line, pos, *komponente_, row, tabellen_.back());
    else if (tabellen_.back().rows.empty())  // a table tells whether it has field columns by its first row
        tabellen_.back().felder = fieldColumns(line, pos).has_value();
    tabellen_.back().rows.push_back(row);
    return true;
}

void ListingTables::zeile(std::string_view line)
{
    if (inTabelle_) {
        if (tableRow(line))
            return;
        inTabelle_ = false;
    }
    if (const std::size_t f = line.find("FREQUENCY :"); f != std::string_view::npos) {
        mhz_ = listingFrequency(line.substr(f + 11));
        if (!mhz_)
            ++unbenannt_;
        return;
    }
    if (const auto boden = umgebung(line)) {
        boden_ = boden;
        return;
    }
    if (enthaelt(line, "NORMALIZED GAIN")) {
        normiert_ = true;
        return;
    }
    if (isEngineHeader(line)) {
        if (!normiert_) {
            tabellen_.push_back({mhz_, {}, mhz_ ? 0 : unbenannt_, boden_, false, {}});
            inTabelle_ = true;
        }
        normiert_ = false;
    }
}

bool ListingTables::letzteRaeumlich() const
{
    if (tabellen_.empty())
        return false;
    const std::vector<TableRow>& rows = tabellen_.back().rows;
    bool theta = false;
    bool phi = false;
    for (const TableRow& r : rows) {
        theta = theta || r.theta != rows.front().theta;
        phi = phi || r.phi != rows.front().phi;
    }
    return theta && phi;
}

void ListingTables::letzteZeileVerwerfen()
{
    if (!tabellen_.empty() && !tabellen_.back().rows.empty()) {
        tabellen_.back().rows.pop_back();
        if (!tabellen_.back().ellipsen.empty())
            tabellen_.back().ellipsen.pop_back();
    }
}
