#include "Diagram.h"

#include "Drawing.h"
#include "LevelScale.h"
#include "Palette.h"
#include "PolarGeometry.h"
#include "Raster.h"

#include <cmath>

Diagram::Diagram(Drawing& canvas, const DiagramLabels& labels, PatternStore& store, const ViewState& view)
    : canvas_(canvas), labels_(labels), store_(store), view_(view)
{
}

void Diagram::PolarGitter()
{
    store_.MitteY = canvas_.scaleHeight() / 2;
    store_.MitteX = canvas_.scaleWidth() / 2;
    if (store_.Radius == polar::radiusVersetzt)
        store_.MitteX -= polar::versatz;
    PolarSpeichen();
    PolarKreise();
}

void Diagram::PolarSpeichen()
{
    while (store_.Speichenwinkel <= 337.5) {
        PolarSpeiche(store_.Speichenwinkel);
        store_.Speichenwinkel += 22.5;
    }
}

void Diagram::PolarSpeiche(double winkel)
{
    const double a = polar::bogen(winkel);
    const double r25 = scaleRadius(view_.Skala, store_.Radius, -25);
    const long aussenX = raster::pixel(std::cos(a) * store_.Radius + store_.MitteX);
    const long aussenY = raster::pixel(std::sin(a) * store_.Radius + store_.MitteY);
    const long innenX = raster::pixel(std::cos(a) * r25 + store_.MitteX);
    const long innenY = raster::pixel(std::sin(a) * r25 + store_.MitteY);
    const double stufe = winkel / 22.5;
    if (stufe != std::floor(stufe) || stufe < 0 || stufe > 15)
        return;
    if (static_cast<int>(stufe) % 2 == 0)
        canvas_.line(store_.MitteX, store_.MitteY, aussenX, aussenY, qbColor(8));
    else
        canvas_.line(innenX, innenY, aussenX, aussenY, qbColor(8));
}

void Diagram::PolarKreise()
{
    struct Kreis {
        int pegel;
        std::int16_t farbe;
    };
    static constexpr Kreis kreise[] = {
        {0, 0},    {-1, 8},   {-2, 8},   {-3, 0},   {-4, 8},   {-5, 8},   {-6, 8},
        {-7, 8},   {-8, 8},   {-9, 8},   {-10, 0},  {-12, 8},  {-14, 8},  {-16, 0},
        {-18, 8},  {-20, 8},  {-25, 0},  {-30, 8},  {-35, 0},
    };
    if (view_.Skala.art != LevelScale::Art::dB) {
        for (int pegel : scaleRings(view_.Skala))
            PolarKreis(pegel, 0);
        return;
    }
    for (const Kreis& k : kreise)
        PolarKreis(k.pegel, k.farbe);
}

void Diagram::PolarKreis(int pegel, std::int16_t farbe)
{
    const long radius = raster::pixel(scaleRadius(view_.Skala, store_.Radius, pegel));
    canvas_.circle(store_.MitteX, store_.MitteY, radius, qbColor(farbe));
}
