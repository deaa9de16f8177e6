#include "TouchstoneReader.h"

#include "FileNameBytes.h"
#include "LineReader.h"
#include "RegularFile.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>
#include <complex>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A network analyser writes 10,001 points at most; a file far beyond that is no measurement.
constexpr std::uint64_t maxBytes = 64 * 1024 * 1024;

enum class Parameter { S, Y, Z };
enum class Form { MA, DB, RI };

struct Row {
    double frequency;
    double a;
    double b;
    int line;
};

struct Reading {
    double toMhz = 1000;  // GHz unless the option line says otherwise
    Parameter parameter = Parameter::S;
    Form form = Form::MA;
    double r = 50;
    bool options = false;  // the first option line counts, later ones are ignored
    int version = 1;
    bool networkData = false;  // 2.0: between [Network Data] and the next keyword
    bool dataEnded = false;
    bool information = false;  // 2.0: inside [Begin Information] … [End Information]
    bool referenceNext = false;  // 2.0: [Reference] without its value on the line
    std::optional<long> frequencies;
    std::vector<Row> rows;
    QString error;
    int line = 0;

    bool fail(const QString& why)
    {
        error = QCoreApplication::translate("Touchstone", "Zeile %1: %2").arg(line).arg(why);
        return false;
    }
};

std::string_view trimmed(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> words(std::string_view s)
{
    std::vector<std::string_view> out;
    std::size_t k = 0;
    while (k < s.size()) {
        while (k < s.size() && (s[k] == ' ' || s[k] == '\t'))
            ++k;
        std::size_t e = k;
        while (e < s.size() && s[e] != ' ' && s[e] != '\t')
            ++e;
        if (e > k)
            out.push_back(s.substr(k, e - k));
        k = e;
    }
    return out;
}

std::string upper(std::string_view s)
{
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return u;
}

// A number as the file writes it, "." as decimal point whatever the locale.
std::optional<double> number(std::string_view w)
{
    if (!w.empty() && w.front() == '+')
        w.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString quoted(std::string_view w) { return QStringLiteral("„%1“").arg(QString::fromUtf8(w.data(), qsizetype(w.size()))); }

bool takeOptions(Reading& r, std::string_view rest)
{
    if (r.options)
        return true;
    r.options = true;
    const std::vector<std::string_view> ws = words(rest);
    for (std::size_t k = 0; k < ws.size(); ++k) {
        const std::string w = upper(ws[k]);
        if (w == "HZ" || w == "KHZ" || w == "MHZ" || w == "GHZ")
            r.toMhz = w == "HZ" ? 1e-6 : w == "KHZ" ? 1e-3 : w == "MHZ" ? 1 : 1e3;
        else if (w == "S" || w == "Y" || w == "Z")
            r.parameter = w == "S" ? Parameter::S : w == "Y" ? Parameter::Y : Parameter::Z;
        else if (w == "G" || w == "H")
            return r.fail(QCoreApplication::translate("Touchstone", "%1-Parameter gibt es nur für zwei Tore; gelesen wird ein Tor.").arg(QString::fromStdString(w)));
        else if (w == "MA" || w == "DB" || w == "RI")
            r.form = w == "MA" ? Form::MA : w == "DB" ? Form::DB : Form::RI;
        else if (w == "R") {
            const std::optional<double> z0 = k + 1 < ws.size() ? number(ws[k + 1]) : std::nullopt;
            if (!z0)
                return r.fail(QCoreApplication::translate("Touchstone", "nach R fehlt die Bezugsimpedanz."));
            if (*z0 <= 0)
                return r.fail(QCoreApplication::translate("Touchstone", "Bezugsimpedanz %1 ist nicht größer als null.").arg(quoted(ws[k + 1])));
            r.r = *z0;
            ++k;
        } else
            return r.fail(QCoreApplication::translate("Touchstone", "unbekannte Angabe %1 in der Optionszeile.").arg(quoted(ws[k])));
    }
    return true;
}

bool takeReference(Reading& r, std::string_view rest)
{
    const std::vector<std::string_view> ws = words(rest);
    if (ws.empty()) {
        r.referenceNext = true;
        return true;
    }
    r.referenceNext = false;
    if (ws.size() > 1)
        return r.fail(QCoreApplication::translate("Touchstone", "mehr als eine Bezugsimpedanz: die Datei hat mehr als ein Tor."));
    const std::optional<double> z0 = number(ws.front());
    if (!z0)
        return r.fail(QCoreApplication::translate("Touchstone", "Bezugsimpedanz %1 ist keine Zahl.").arg(quoted(ws.front())));
    if (*z0 <= 0)
        return r.fail(QCoreApplication::translate("Touchstone", "Bezugsimpedanz %1 ist nicht größer als null.").arg(quoted(ws.front())));
    r.r = *z0;
    return true;
}

bool takeCount(Reading& r, std::string_view rest, std::optional<long>& count)
{
    const std::vector<std::string_view> ws = words(rest);
    const std::optional<double> n = ws.size() == 1 ? number(ws.front()) : std::nullopt;
    if (!n || *n < 0 || *n != std::floor(*n) || *n > 1e9)
        return r.fail(QCoreApplication::translate("Touchstone", "%1 ist keine Anzahl.").arg(quoted(rest)));
    count = long(*n);
    return true;
}

bool takeKeyword(Reading& r, std::string_view text)
{
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos)
        return r.fail(QCoreApplication::translate("Touchstone", "Schlüsselwort %1 ohne „]“.").arg(quoted(text)));
    const std::string key = upper(trimmed(text.substr(1, close - 1)));
    const std::string_view rest = trimmed(text.substr(close + 1));
    if (r.information)
        return key != "END INFORMATION" || (r.information = false, true);
    r.networkData = false;
    r.referenceNext = false;
    if (key == "VERSION") {
        const std::optional<double> v = number(rest);
        if (!v || *v < 2 || *v >= 3)
            return r.fail(QCoreApplication::translate("Touchstone", "Version %1 wird nicht gelesen (nur 1.1 und 2.0).").arg(quoted(rest)));
        r.version = 2;
    } else if (r.version < 2) {
        return r.fail(QCoreApplication::translate("Touchstone", "Schlüsselwort %1 vor [Version] 2.0.").arg(quoted(text.substr(0, close + 1))));
    } else if (key == "NUMBER OF PORTS") {
        std::optional<long> ports;
        if (!takeCount(r, rest, ports))
            return false;
        if (*ports != 1)
            return r.fail(QCoreApplication::translate("Touchstone", "die Datei hat %1 Tore; gelesen wird eine Datei eines Tores.").arg(*ports));
    } else if (key == "NUMBER OF FREQUENCIES") {
        return takeCount(r, rest, r.frequencies);
    } else if (key == "REFERENCE") {
        return takeReference(r, rest);
    } else if (key == "NETWORK DATA") {
        r.networkData = true;
    } else if (key == "BEGIN INFORMATION") {
        r.information = true;
    } else if (key == "NOISE DATA" || key == "END") {
        r.dataEnded = true;
    }
    // Others ([Two-Port Data Order], [Matrix Format], [Number of Noise Frequencies], …) say nothing of one port.
    return true;
}

bool takeRow(Reading& r, std::string_view text)
{
    if (r.version == 2 && !r.networkData)
        return r.fail(QCoreApplication::translate("Touchstone", "Werte außerhalb von [Network Data]."));
    const std::vector<std::string_view> ws = words(text);
    std::vector<double> v;
    for (std::string_view w : ws) {
        const std::optional<double> n = number(w);
        if (!n)
            return r.fail(QCoreApplication::translate("Touchstone", "%1 ist keine Zahl.").arg(quoted(w)));
        v.push_back(*n);
    }
    if (v.size() != 3) {
        if (v.size() > 3 && v.size() % 2 == 1)
            return r.fail(QCoreApplication::translate("Touchstone", "%1 Werte in einer Zeile: die Datei hat mehr als ein Tor.").arg(v.size()));
        return r.fail(QCoreApplication::translate("Touchstone", "%1 Werte; eine Zeile hält eine Frequenz und zwei Werte.").arg(v.size()));
    }
    if (v[0] <= 0)
        return r.fail(QCoreApplication::translate("Touchstone", "Frequenz %1 ist nicht größer als null.").arg(quoted(ws[0])));
    if (!r.rows.empty() && v[0] <= r.rows.back().frequency)
        return r.fail(v[0] == r.rows.back().frequency ? QCoreApplication::translate("Touchstone", "Frequenz %1 steht zweimal.").arg(quoted(ws[0]))
                                                       : QCoreApplication::translate("Touchstone", "Frequenz %1 ist kleiner als die davor.").arg(quoted(ws[0])));
    r.rows.push_back({v[0], v[1], v[2], r.line});
    return true;
}

bool takeLine(Reading& r, std::string_view line)
{
    if (const std::size_t bang = line.find('!'); bang != std::string_view::npos)
        line = line.substr(0, bang);
    const std::string_view text = trimmed(line);
    if (text.empty())
        return true;
    if (text.front() == '[')
        return takeKeyword(r, text);
    if (r.information || r.dataEnded)
        return true;
    if (text.front() == '#')
        return takeOptions(r, text.substr(1));
    if (r.referenceNext)
        return takeReference(r, text);
    return takeRow(r, text);
}

std::complex<double> valueOf(const Reading& r, const Row& row)
{
    constexpr double grad = M_PI / 180;
    switch (r.form) {
    case Form::RI:
        return {row.a, row.b};
    case Form::MA:
        return std::polar(row.a, row.b * grad);
    case Form::DB:
        return std::polar(std::pow(10.0, row.a / 20), row.b * grad);
    }
    return {};
}

// The impedance in ohms. Version 1.1 writes Z and Y normalised to R, 2.0 in ohms and siemens.
std::optional<std::complex<double>> impedanceOf(const Reading& r, std::complex<double> v)
{
    const double scale = r.version == 1 ? r.r : 1;
    std::complex<double> z;
    switch (r.parameter) {
    case Parameter::S:
        if (std::abs(1.0 - v) < 1e-12)
            return std::nullopt;
        z = r.r * (1.0 + v) / (1.0 - v);
        break;
    case Parameter::Z:
        z = v * scale;
        break;
    case Parameter::Y:
        if (std::abs(v) < 1e-300)
            return std::nullopt;
        z = (r.version == 1 ? r.r : 1.0) / v;
        break;
    }
    if (!std::isfinite(z.real()) || !std::isfinite(z.imag()))
        return std::nullopt;
    return z;
}

TouchstoneResult finished(Reading& r)
{
    if (r.rows.empty())
        return {{}, QCoreApplication::translate("Touchstone", "keine Werte.")};
    if (r.frequencies && std::size_t(*r.frequencies) != r.rows.size())
        return {{}, QCoreApplication::translate("Touchstone", "[Number of Frequencies] nennt %1, die Datei hält %2.").arg(*r.frequencies).arg(r.rows.size())};
    OnePort port;
    port.z0 = r.r;
    port.points.reserve(r.rows.size());
    for (const Row& row : r.rows) {
        const std::optional<std::complex<double>> z = impedanceOf(r, valueOf(r, row));
        if (!z) {
            r.line = row.line;
            r.fail(QCoreApplication::translate("Touchstone", "der Wert gibt keine endliche Impedanz."));
            return {{}, r.error};
        }
        port.points.push_back({row.frequency * r.toMhz, {z->real(), z->imag()}});
    }
    return {std::move(port), {}};
}

QString named(const QString& name, const QString& why)
{
    return QCoreApplication::translate("Touchstone", "Datei %1 ist keine lesbare Touchstone-Datei eines Tores: %2").arg(nameForDisplay(name), why);
}

}  // namespace

TouchstoneResult readTouchstone(QIODevice& device, const QString& name)
{
    LineReader lines(device, LineReader::defaultMaxLine, maxBytes);
    Reading r;
    std::string_view line;
    for (;;) {
        const LineReader::Status st = lines.readLine(line);
        if (st == LineReader::Status::End)
            break;
        ++r.line;
        if (st != LineReader::Status::Line) {
            r.fail(st == LineReader::Status::TooLong ? QCoreApplication::translate("Touchstone", "Zeile zu lang.") : QCoreApplication::translate("Touchstone", "keine Textdatei."));
            return {{}, named(name, r.error)};
        }
        if (!takeLine(r, line))
            return {{}, named(name, r.error)};
    }
    TouchstoneResult result = finished(r);
    if (!result.port)
        result.error = named(name, result.error);
    return result;
}

TouchstoneResult readTouchstoneFile(const QString& pfad)
{
    QFile file;
    std::uint64_t size = 0;
    switch (openRegularFile(pfad, file, size)) {
    case OpenResult::Opened:
        break;
    case OpenResult::Missing:
        return {{}, QCoreApplication::translate("Touchstone", "Datei %1 nicht gefunden.").arg(nameForDisplay(pfad))};
    case OpenResult::NotReadable:
        return {{}, QCoreApplication::translate("Touchstone", "Datei %1 kann nicht gelesen werden.").arg(nameForDisplay(pfad))};
    }
    if (size > maxBytes)
        return {{}, named(pfad, QCoreApplication::translate("Touchstone", "größer als %1 MiB.").arg(maxBytes >> 20))};
    return readTouchstone(file, pfad);
}
