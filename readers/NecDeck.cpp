#include "NecDeck.h"

#include "Frequency.h"
#include "LeadingNumber.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace {

// The numbers of a card after its two letters, separated by commas or blanks.
std::vector<double> zahlen(std::string_view karte)
{
    std::vector<double> z;
    std::size_t pos = std::min<std::size_t>(2, karte.size());
    while (pos < karte.size()) {
        while (pos < karte.size() && (karte[pos] == ' ' || karte[pos] == ',' || karte[pos] == '\t'))
            ++pos;
        const std::size_t start = pos;
        while (pos < karte.size() && karte[pos] != ' ' && karte[pos] != ',' && karte[pos] != '\t')
            ++pos;
        if (pos > start)
            z.push_back(leadingNumberValue(karte.substr(start, pos - start)));
    }
    return z;
}

double feld(const std::vector<double>& z, std::size_t i) { return i < z.size() ? z[i] : 0.0; }

int ganz(const std::vector<double>& z, std::size_t i)
{
    const double v = feld(z, i);
    return std::isfinite(v) && std::abs(v) < 1e6 ? int(v) : 0;
}

std::vector<double> frequencies(const std::vector<double>& z)
{
    const int schritte = std::clamp(ganz(z, 1), 1, 10000);
    const double f0 = feld(z, 4);
    const double df = feld(z, 5);
    std::vector<double> f;
    for (int k = 0; k < schritte; ++k)
        f.push_back(ganz(z, 0) == 1 ? f0 * std::pow(df, k) : f0 + k * df);
    return f;
}

}  // namespace

std::vector<DeckTable> deckPlotTables(LineReader& deck)
{
    std::vector<DeckTable> tables;
    std::vector<double> fr{299.8};  // the engine's frequency when no FR card is given
    bool schleife = false;          // the next RP card runs the FR loop
    bool plot = false;
    std::string line;
    while (deck.readLine(line) == LineReader::Status::Line && tables.size() < 100000) {
        std::string karte = line.substr(0, 2);
        std::transform(karte.begin(), karte.end(), karte.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        const std::vector<double> z = zahlen(line);
        if (karte == "EN")
            break;
        if (karte == "FR") {
            fr = frequencies(z);
            schleife = true;
        } else if (karte == "PL") {
            plot = ganz(z, 0) == 3;
        } else if (karte == "XQ" || karte == "NE" || karte == "NH") {
            schleife = false;
        } else if (karte == "RP") {
            DeckTable t;
            t.nth = std::max(1, ganz(z, 1));
            t.nph = std::max(1, ganz(z, 2));
            t.theta0 = float(feld(z, 4));
            t.phi0 = float(feld(z, 5));
            t.dtheta = float(feld(z, 6));
            t.dphi = float(feld(z, 7));
            const std::size_t von = schleife ? 0 : fr.size() - 1;
            for (std::size_t k = von; plot && k < fr.size(); ++k) {
                t.mhz = frequencyOrNone(fr[k]);
                tables.push_back(t);
            }
            schleife = false;
        }
    }
    return tables;
}
