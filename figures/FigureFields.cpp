#include "FigureFields.h"

#include "FixedText.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

template <typename T>
std::optional<double> asDouble(const std::optional<T>& v)
{
    if (!v)
        return std::nullopt;
    return double(*v);
}

}  // namespace

QString figureText(const std::optional<double>& value, int decimals)
{
    return value ? QString::fromStdString(fixedText(*value, decimals)) : QString();
}

QString FigureField::text(const Figures& figures) const
{
    if (word)
        return QString::fromLatin1(word(figures));
    return figureText(value(figures), decimals);
}

QString FigureField::caption() const { return QCoreApplication::translate("FigureFields", label); }

const std::vector<FigureField>& figureFields()
{
    static const std::vector<FigureField> fields = {
        {"max_dbi", QT_TRANSLATE_NOOP("FigureFields", "Gewinn"), " dBi", 2, [](const Figures& f) { return f.maxGainDbi; }},
        {"max_dbd", QT_TRANSLATE_NOOP("FigureFields", "Gewinn"), " dBd", 2, [](const Figures& f) { return f.maxGainDbd; }},
        {"azimuth_deg", QT_TRANSLATE_NOOP("FigureFields", "Azimut"), "°", 0, [](const Figures& f) { return asDouble(f.azimuth); }},
        {"bearing_deg", QT_TRANSLATE_NOOP("FigureFields", "Peilung"), "°", 0, [](const Figures& f) { return asDouble(f.bearing); }},
        {"takeoff_deg", QT_TRANSLATE_NOOP("FigureFields", "Erhebung"), "°", 0, [](const Figures& f) { return asDouble(f.takeOff); }},
        {"fb_db", QT_TRANSLATE_NOOP("FigureFields", "F/B"), " dB", 2, [](const Figures& f) { return f.frontToBack; }},
        {"fr_db", QT_TRANSLATE_NOOP("FigureFields", "F/R"), " dB", 2, [](const Figures& f) { return f.frontToRear; }},
        {"beamwidth_h_deg", QT_TRANSLATE_NOOP("FigureFields", "Breite H"), "°", 2, [](const Figures& f) { return f.beamwidthH; }},
        {"beamwidth_v_deg", QT_TRANSLATE_NOOP("FigureFields", "Breite V"), "°", 2, [](const Figures& f) { return f.beamwidthV; }},
        {"lower_elevation_deg", QT_TRANSLATE_NOOP("FigureFields", "V unten"), "°", 2, [](const Figures& f) { return f.lowerElevation; }},
        {"upper_elevation_deg", QT_TRANSLATE_NOOP("FigureFields", "V oben"), "°", 2, [](const Figures& f) { return f.upperElevation; }},
        {"sidelobe_h_db", QT_TRANSLATE_NOOP("FigureFields", "Nebenkeule H"), " dB", 2, [](const Figures& f) { return f.sideLobeH; }},
        {"sidelobe_v_db", QT_TRANSLATE_NOOP("FigureFields", "Nebenkeule V"), " dB", 2, [](const Figures& f) { return f.sideLobeV; }},
        {"h_cut_elevation_deg", QT_TRANSLATE_NOOP("FigureFields", "H-Schnitt"), "°", 2, [](const Figures& f) { return f.hCutElevation; }},
        {"v_cut_azimuth_deg", QT_TRANSLATE_NOOP("FigureFields", "V-Schnitt"), "°", 2, [](const Figures& f) { return f.vCutAzimuth; }},
        {"impedance_r_ohm", QT_TRANSLATE_NOOP("FigureFields", "R"), " Ω", 2, [](const Figures& f) { return f.impedanceR; }},
        {"impedance_x_ohm", QT_TRANSLATE_NOOP("FigureFields", "X"), " Ω", 2, [](const Figures& f) { return f.impedanceX; }},
        {"swr", QT_TRANSLATE_NOOP("FigureFields", "SWR"), "", 3, [](const Figures& f) { return f.swr; }},
        {"swr_z0_ohm", QT_TRANSLATE_NOOP("FigureFields", "Z0"), " Ω", 2, [](const Figures& f) { return f.swrZ0; }},
        {"stated_gain_dbi", QT_TRANSLATE_NOOP("FigureFields", "Angabe Gewinn"), " dBi", 2, [](const Figures& f) { return f.stated.gainDbi; }},
        {"stated_beamwidth_h_deg", QT_TRANSLATE_NOOP("FigureFields", "Angabe Breite H"), "°", 2, [](const Figures& f) { return f.stated.beamwidthH; }},
        {"stated_beamwidth_v_deg", QT_TRANSLATE_NOOP("FigureFields", "Angabe Breite V"), "°", 2, [](const Figures& f) { return f.stated.beamwidthV; }},
        {"stated_front_to_back_db", QT_TRANSLATE_NOOP("FigureFields", "Angabe F/B"), " dB", 2, [](const Figures& f) { return f.stated.frontToBack; }},
        {"stated_tilt_deg", QT_TRANSLATE_NOOP("FigureFields", "Angabe Neigung"), "°", 2, [](const Figures& f) { return f.stated.tilt; }},
        {"polarisation", QT_TRANSLATE_NOOP("FigureFields", "Polarisation"), "", 0, nullptr,
         [](const Figures& f) { return polarisationName(f.polarisation); }},
        {"axial_ratio_db", QT_TRANSLATE_NOOP("FigureFields", "Achsenverhältnis"), " dB", 2,
         [](const Figures& f) { return f.axialRatioDb; }},
        {"polarisation_sense", QT_TRANSLATE_NOOP("FigureFields", "Drehsinn"), "", 0, nullptr,
         [](const Figures& f) { return senseName(f.sense); }},
        {"source_tag", QT_TRANSLATE_NOOP("FigureFields", "Quelle Tag"), "", 0, [](const Figures& f) { return f.sourceTag; }},
        {"source_segment", QT_TRANSLATE_NOOP("FigureFields", "Segment"), "", 0, [](const Figures& f) { return f.sourceSegment; }},
        {"ground", QT_TRANSLATE_NOOP("FigureFields", "Boden"), "", 0, [](const Figures& f) { return f.ground; }},
    };
    return fields;
}

const FigureField& figureField(std::string_view name)
{
    for (const FigureField& f : figureFields())
        if (name == f.name)
            return f;
    std::abort();
}
