#pragma once

// Which model axis points north. NEC counts its azimuth phi from x towards y;
// the usual model has x east and y north.
enum class NorthAxis { Y, X };

// The compass bearing (0 north, clockwise, 0 up to below 360) of the azimuth phi.
double compassBearing(double phi, NorthAxis north);
