#include "MsiWriter.h"

#include "AtomicReplace.h"
#include "FixedText.h"
#include "FrequencyFigures.h"
#include "Swr.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Losses are written no deeper than a reader takes them: a null is as deep.
constexpr double tiefsterVerlust = 200;

bool istNull(float g) { return isNullGain(g); }

// The sweep's gain at a degree between whole ones, linearly in dB; a null
// beside it makes it one.
float bei(const Sweep& s, double grad)
{
    grad = std::fmod(grad, 360.0);
    if (grad < 0)
        grad += 360;
    const int unten = std::min(359, int(std::floor(grad)));
    const double anteil = grad - unten;
    const float a = s[std::size_t(unten)];
    if (anteil == 0)
        return a;
    const float b = s[std::size_t(unten + 1)];
    if (istNull(a) || istNull(b))
        return nullGewinn;
    return float(a + (double(b) - a) * anteil);
}

// Gains at the file's angles 0..359: H clockwise from the V plane's azimuth;
// V downwards from its forward horizon, over ground nothing below the horizon.
std::array<float, 360> hGewinne(const FrequencyPattern& f, double vorn)
{
    std::array<float, 360> g{};
    for (int a = 0; a < 360; ++a)
        g[std::size_t(a)] = bei(f.GewinnH, vorn - a);
    return g;
}

std::array<float, 360> vGewinne(const FrequencyPattern& f)
{
    std::array<float, 360> g{};
    for (int e = 0; e < 360; ++e) {
        if (!f.overGround)
            g[std::size_t(e)] = f.GewinnV[std::size_t((90 + e) % 360)];
        else
            g[std::size_t(e)] = e > 0 && e < 180 ? nullGewinn : f.GewinnV[std::size_t((360 - e) % 360)];
    }
    return g;
}

float hoechster(const std::array<float, 360>& g, float m)
{
    for (float x : g)
        if (!istNull(x))
            m = std::max(m, x);
    return m;
}

// Degrees below the horizon nearer to the V maximum: negative above it.
std::optional<double> neigung(const std::array<float, 360>& v)
{
    const auto it = std::max_element(v.begin(), v.end());
    if (istNull(*it))
        return std::nullopt;
    const int e = int(it - v.begin());
    if (e <= 90)
        return e;
    if (e >= 270)
        return e - 360;
    return 180 - e;
}

void zeile(std::string& text, const char* key, const std::string& wert)
{
    if (wert.empty())
        return;
    text += key;
    text += ' ';
    text += wert;
    text += "\r\n";
}

std::string zahl(const std::optional<double>& v, int stellen) { return v ? fixedText(*v, stellen) : std::string(); }

void block(std::string& text, const char* key, const std::array<float, 360>& g, double maximum)
{
    text += key;
    text += " 360\r\n";
    for (int a = 0; a < 360; ++a) {
        const float x = g[std::size_t(a)];
        const double verlust = istNull(x) ? tiefsterVerlust : std::min(tiefsterVerlust, maximum - double(x));
        text += std::to_string(a);
        text += ' ';
        text += fixedText(std::max(0.0, verlust), 2);
        text += "\r\n";
    }
}

}  // namespace

std::string msiText(const FrequencyPattern& f, const QString& name, const QString& quelle)
{
    const Figures fig = figuresOfFrequency(f, defaultZ0);
    // A true H ring turns to the V plane; an H sweep that is a plane itself (θ swept) stays.
    const double vorn = f.hElevation ? f.vAzimuth.value_or(0.0) : 0.0;
    const auto h = hGewinne(f, vorn);
    const auto v = vGewinne(f);
    float maximum = nullGewinn;
    if (f.hasH)
        maximum = hoechster(h, maximum);
    if (f.hasV)
        maximum = hoechster(v, maximum);
    std::string text;
    zeile(text, "NAME", name.simplified().toStdString());
    zeile(text, "MAKE", "Lobara");
    zeile(text, "FREQUENCY", zahl(f.mhz, 3));
    zeile(text, "H_WIDTH", zahl(fig.beamwidthH, 2));
    zeile(text, "V_WIDTH", zahl(fig.beamwidthV, 2));
    zeile(text, "FRONT_TO_BACK", zahl(fig.frontToBack, 2));
    if (!istNull(maximum))
        zeile(text, "GAIN", fixedText(maximum, 2) + " dBi");
    if (f.hasV)
        zeile(text, "TILT", "ELECTRICAL " + zahl(neigung(v), 2));
    zeile(text, "COMMENT", ("Lobara, aus " + QFileInfo(quelle).fileName().simplified()).toStdString());
    if (f.hasH)
        block(text, "HORIZONTAL", h, maximum);
    if (f.hasV)
        block(text, "VERTICAL", v, maximum);
    return text;
}

bool saveMsi(const FrequencyPattern& f, const QString& pfad, const QString& quelle)
{
    const std::string text = msiText(f, QFileInfo(pfad).completeBaseName(), quelle);
    return replaceFile(pfad, QByteArray(text.data(), qsizetype(text.size())));
}
