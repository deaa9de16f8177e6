#include "ListingTables.h"

#include "FieldColumns.h"
#include "LeadingNumber.h"
#include "LineFields.h"

#include <array>
#include <cmath>

namespace {

bool enthaelt(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

// The columns of a pattern row that are read, in the order the engines write
// them; a reader of more columns (the fields of E(theta), E(phi)) adds them here.
enum Spalte : std::size_t { Theta, Phi, Vertikal, Horizontal, Total, spalten };

template <bool kommas>
bool rowFields(std::string_view line, std::array<double, spalten>& werte, std::size_t& pos)
{
    for (double& wert : werte)
        if (!numberField(kommas ? nextCommaField(line, pos) : nextField(line, pos), wert))
            return false;
    return true;
}

bool winkel(double d, float& wert)
{
    wert = toSingle(d);
    return std::isfinite(wert);
}

}  // namespace

bool istNec81Kopf(std::string_view line) { return enthaelt(line, "DEGREES  DEGREES"); }

bool isTableHeader(std::string_view line, const Dialect& dialect)
{
    for (std::string_view kopf : dialect.tableHeaders)
        if (!kopf.empty() && enthaelt(line, kopf))
            return true;
    return false;
}

bool ListingTables::row(std::string_view line)
{
    if (!inTabelle_)
        return false;
    std::array<double, spalten> werte;
    std::size_t pos = 0;
    TableRow r;
    if ((kommas_ ? rowFields<true>(line, werte, pos) : rowFields<false>(line, werte, pos))
        && winkel(werte[Theta], r.theta) && winkel(werte[Phi], r.phi) && winkel(werte[Total], r.gain)) {
        EngineTable& t = tabellen_.back();
        t.gesamtGewinn = t.gesamtGewinn || r.gain > -999.0f;  // the engine's null is -999.99
        if (komponente_)
            takeComponent(line, pos, kommas_, *komponente_, r, t);
        else if (t.rows.empty())  // a table tells whether it has field columns by its first row
            t.felder = fieldColumns(line, pos, kommas_).has_value();
        t.rows.push_back(r);
        return true;
    }
    inTabelle_ = false;
    return false;
}

void ListingTables::zeile(std::string_view line, ListingState& state)
{
    if (state.frequencyLine())
        return;
    // The heading ("- - - - NORMALIZED GAIN - - - -", "---- NORMALIZED GAIN ----"), not a comment naming one.
    if (enthaelt(line, "NORMALIZED GAIN -")) {
        normiert_ = true;
        return;
    }
    if (!isTableHeader(line, state.dialect()))
        return;
    if (!normiert_) {
        const auto mhz = state.mhz();
        tabellen_.push_back({mhz, {}, mhz ? state.environment() : state.unnamedNumber(), state.ground()});
        inTabelle_ = true;
        kommas_ = state.dialect().commaFields;
    }
    normiert_ = false;
}

bool ListingTables::letzteRaeumlich() const
{
    if (tabellen_.empty())
        return false;
    const std::vector<TableRow>& rows = tabellen_.back().rows;
    bool theta = false;
    bool phi = false;
    // Rows (0, 0), (10, 0) and (0, 5) differ from the first in both angles and give true; a table
    // without rows gives false.
    for (const TableRow& r : rows) {
        theta = theta || r.theta != rows.front().theta;
        phi = phi || r.phi != rows.front().phi;
    }
    return theta && phi;
}

void ListingTables::letzteZeileVerwerfen()
{
    if (!tabellen_.empty() && !tabellen_.back().rows.empty())
        tabellen_.back().rows.pop_back();
}
