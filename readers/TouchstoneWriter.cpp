#include "TouchstoneWriter.h"

#include <charconv>
#include <cmath>
#include <complex>

namespace {

// Locale-free, as every number the program writes: "." whatever the user's locale.
std::string fixed(double value, int decimals)
{
    if (std::round(value * std::pow(10.0, decimals)) == 0)
        value = 0;  // no "-0.000000000"
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

// The shortest text that reads back as the same double.
std::string shortest(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string touchstoneText(const OnePort& port, const QStringList& comments)
{
    std::string text;
    for (const QString& c : comments)
        text += "! " + c.toStdString() + '\n';
    text += "# MHZ S RI R " + shortest(port.z0) + '\n';
    for (const PortPoint& p : port.points) {
        const std::complex<double> z(p.z.r, p.z.x);
        const std::complex<double> s = (z - port.z0) / (z + port.z0);
        text += fixed(p.mhz, 6) + ' ' + fixed(s.real(), 9) + ' ' + fixed(s.imag(), 9) + '\n';
    }
    return text;
}
