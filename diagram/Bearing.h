#pragma once

#include "CompassBearing.h"

#include <QString>

// How the H cut's angles are counted: the design's way, NEC's phi
// counter-clockwise from the right, or as compass bearings, clockwise from 0 at
// the top of a polar diagram or the middle of a cartesian axis. The V cut
// always keeps its elevation.
enum class Peilung { Mathematisch, Kompass };

struct BearingView {
    Peilung peilung = Peilung::Mathematisch;
    NorthAxis norden = NorthAxis::Y;

    bool operator==(const BearingView&) const = default;
};

// How far the H cut turns on the screen, in degrees counter-clockwise: none
// for y north (phi 90 is already at the top), a quarter for x north.
float screenTurn(const BearingView& b);
// The compass bearing at a screen angle counted the design's way.
double bearingOnScreen(double winkel);
// Where a compass bearing lies on the cartesian angle axis: north in the
// middle, east right, west left; above -180 and at most 180.
double axisBearing(double bearing);
// The compass bearing read at a place on the cartesian angle axis.
double bearingOnAxis(double axis);
// The caption of a whole bearing: the cardinal points with their letter.
QString bearingCaption(int grad);
