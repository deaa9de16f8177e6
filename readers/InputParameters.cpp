#include "InputParameters.h"

#include "LeadingNumber.h"
#include "LineFields.h"
#include "RunBuild.h"

#include <cmath>
#include <set>

namespace {

constexpr int maxKopfzeilen = 2;
constexpr int maxLeerzeilen = 2;     // between the head and the header lines
constexpr int maxKlammerzeilen = 4;  // MININEC: source lines before the impedance
constexpr std::size_t komplexeWerte = 9;  // voltage, current, impedance, admittance, power
constexpr std::size_t feldR = 4;      // after the whole numbers
constexpr std::size_t feldX = 5;

bool isBlankLine(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The numbers of a field where a sign that follows a digit starts the next
// one: "9.20585E-03-5.15474E-03" is two.
template <typename Out>
bool splitNumbers(std::string_view field, Out&& out)
{
    std::size_t start = 0;
    for (std::size_t i = 1; i <= field.size(); ++i) {
        if (i < field.size() && !((field[i] == '-' || field[i] == '+') && isDigit(field[i - 1])))
            continue;
        double value = 0;
        const std::string_view part = field.substr(start, i - start);
        if (!numberField(part, value))
            return false;
        out(value);
        start = i;
    }
    return true;
}

bool wholeNumber(std::string_view text, int& value)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return true;
}

std::optional<FeedImpedance> sound(double r, double x)
{
    if (!std::isfinite(r) || !std::isfinite(x) || !(r > 0))
        return std::nullopt;
    return FeedImpedance{r, x};
}

// A source row of columns; none when it is not one whole.
std::optional<SourceRow> columnRow(std::string_view line, const Dialect& dialect)
{
    std::vector<int> ganze;  // tag, segment (NEC-5: and its end index)
    std::vector<double> werte;
    const auto add = [&](double v) { werte.push_back(v); };
    std::size_t pos = 0;
    for (;;) {
        const std::string_view field = dialect.commaFields ? nextCommaField(line, pos) : nextField(line, pos);
        if (field.empty())
            break;
        if (field == "*" && ganze.size() == 1)  // NEC-4: the source is a current slope discontinuity
            continue;
        if (int(ganze.size()) < dialect.sourceIntegers) {
            int n = 0;
            if (!wholeNumber(field, n))
                return std::nullopt;
            ganze.push_back(n);
        } else if (!splitNumbers(field, add) || werte.size() > komplexeWerte) {
            return std::nullopt;
        }
    }
    if (int(ganze.size()) < dialect.sourceIntegers || ganze.size() < 2 || werte.size() != komplexeWerte)
        return std::nullopt;
    const auto z = sound(werte[feldR], werte[feldX]);
    if (!z)
        return std::nullopt;
    return SourceRow{ganze[0], ganze[1], *z};
}

bool startsWithNumber(std::string_view line)
{
    std::size_t pos = 0;
    return hasLeadingNumber(nextField(line, pos));
}

// "( 34.87418 , -2.026766 J)": R and X as MININEC prints them.
std::optional<FeedImpedance> bracketImpedance(std::string_view text)
{
    std::size_t pos = 0;
    std::string_view r = nextCommaField(text, pos);
    std::string_view x = nextCommaField(text, pos);
    while (!x.empty() && (x.back() == ')' || x.back() == 'J' || x.back() == 'j'))
        x.remove_suffix(1);
    double rv = 0;
    double xv = 0;
    if (!numberField(r, rv) || !numberField(x, xv))
        return std::nullopt;
    return sound(rv, xv);
}

// The first source gives the frequency its impedance until another is chosen.
void takeSources(FrequencyPattern& f, const std::vector<SourceRow>& zeilen)
{
    f.sources = zeilen;
    f.source = zeilen.front();
    f.impedance = zeilen.front().z;
}

}  // namespace

void InputParameters::close()
{
    if (key_ && !zeilen_.empty())
        bloecke_.try_emplace(*key_, std::move(zeilen_));
    zeilen_.clear();
    kopfzeilen_ = -1;
    inRows_ = false;
}

void InputParameters::row(std::string_view line, const Dialect& dialect)
{
    if (startsWithNumber(line)) {
        // A row that is not whole ends the block; the rows before it stay.
        const auto r = columnRow(line, dialect);
        if (!r) {
            close();
            return;
        }
        zeilen_.push_back(*r);
        inRows_ = true;
        return;
    }
    if (inRows_) {
        close();
    } else if (isBlankLine(line)) {
        if (kopfzeilen_ > 0 || --leer_ < 0)
            close();  // the block ends without a row
    } else if (++kopfzeilen_ > maxKopfzeilen) {
        close();
    }
}

void InputParameters::bracketRow(std::string_view line)
{
    const std::size_t at = line.find("IMPEDANCE");
    const std::size_t klammer = at == std::string_view::npos ? at : line.find('(', at);
    if (klammer != std::string_view::npos) {
        if (const auto z = bracketImpedance(line.substr(klammer + 1)))
            zeilen_.push_back({0, 0, *z});
        close();
    } else if (isBlankLine(line) || ++kopfzeilen_ > maxKlammerzeilen) {
        close();
    }
}

void InputParameters::zeile(std::string_view line, ListingState& state)
{
    if (state.frequencyLine()) {
        close();
        return;
    }
    const Dialect& dialect = state.dialect();
    for (std::string_view kopf : dialect.sourceHeads) {
        if (!kopf.empty() && line.find(kopf) != std::string_view::npos) {
            close();
            const auto mhz = state.mhz();
            key_ = mhz ? std::optional(Key{*mhz, state.environment()}) : std::nullopt;
            kopfzeilen_ = 0;
            leer_ = maxLeerzeilen;
            return;
        }
    }
    if (kopfzeilen_ < 0)
        return;
    if (dialect.impedanceInBrackets)
        bracketRow(line);
    else
        row(line, dialect);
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
        // A frequency run over one environment takes the first block of its frequency, whichever.
        const auto b = f.boden > 0 ? bloecke_.find({*f.mhz, f.boden}) : bloecke_.lower_bound({*f.mhz, 0});
        if (b != bloecke_.end() && b->first.first == *f.mhz)
            takeSources(f, b->second);
    }
    std::set<double> gegeben;
    for (const auto& [key, zeilen] : bloecke_) {
        if (mitMuster.count(key.first) || !gegeben.insert(key.first).second)
            continue;
        FrequencyPattern f;
        f.name = frequencyName(key.first);
        f.mhz = key.first;
        f.engine = true;
        takeSources(f, zeilen);
        run.impedanceOnly.push_back(std::move(f));
    }
}
