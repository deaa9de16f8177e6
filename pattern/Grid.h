#pragma once

#include "EngineTable.h"
#include "PatternStore.h"

#include <cstddef>
#include <optional>
#include <vector>

// A direction of the grid, folded to theta 0..180 and phi 0..360.
struct GridPoint {
    double theta = 0;
    double phi = 0;
    float gain = 0;

    double elevation() const { return 90 - theta; }
};

// A 3-D table as a rectangular grid: every theta and every phi it holds,
// ascending, and the gain of each (theta, phi) pair; a pair the table lacks is
// a null. Directions are those of the engine: theta from the zenith, phi
// round the horizon.
struct Grid {
    std::vector<float> theta;
    std::vector<float> phi;
    std::vector<float> gain;  // theta varies fastest: gain[j * theta.size() + i]
    std::vector<Ellipse> ellipse;  // laid out as gain, where the table has them; else empty
    float thetaStep = 0;      // the smallest step between two of its thetas
    float phiStep = 0;
    bool overGround = false;
    GridPoint maximum;  // see gridMaximum

    float at(std::size_t i, std::size_t j) const { return gain[j * theta.size() + i]; }
};

// The grid of a table in which both angles vary, or none when the table is no
// sound grid: fewer than two thetas or phis with a gain, no gain at all, or so
// ragged that most of its pairs are missing. Rows whose angles lie beyond one
// turn or whose gain is no antenna's are left out; of two rows for one pair the
// first counts. ground says whether the antenna stands over ground; without it,
// a grid that has no gain below the horizon is over ground.
std::optional<Grid> gridOf(const std::vector<TableRow>& rows, std::optional<bool> ground,
                           const std::vector<Ellipse>* ellipsen = nullptr);

// The ellipse of the grid's direction (theta 0..180, phi 0..360, as folded);
// none where the grid holds no ellipses or not that direction.
Ellipse ellipseAt(const Grid& g, double theta, double phi);

// The ellipses along the ring and the plane as ringSweep and planeSweep lay
// their gains, on the whole degrees that are grid directions.
void ringEllipses(const Grid& g, std::size_t ring, std::array<Ellipse, 361>& e);
void planeEllipses(const Grid& g, double azimuth, std::array<Ellipse, 361>& e);

// The largest gain of the grid; of equal ones the one of the smallest phi,
// then of the lowest elevation. Found once, when the grid is made.
inline const GridPoint& gridMaximum(const Grid& g) { return g.maximum; }

// The ring (theta index) whose elevation lies nearest to elevation, and the
// azimuth of the grid's vertical plane nearest to azimuth; the first of two
// equally near.
std::size_t nearestRing(const Grid& g, double elevation);
double nearestPlane(const Grid& g, double azimuth);

// The elevation of the ring next above (step +1) or below (-1) the given
// elevation, or the given one at the top or bottom; the azimuth of the next
// plane counterclockwise (+1) or clockwise (-1), round the circle.
double steppedRing(const Grid& g, double elevation, int step);
double turnedPlane(const Grid& g, double azimuth, int step);

// The elevation of a ring: 90 - theta, with theta folded to 0..180.
double ringElevation(const Grid& g, std::size_t ring);

// The H sweep of one ring: gain over azimuth, whole degrees 0..360, from every
// theta of the ring's elevation (theta -90 holds the half of the ring theta 90
// lacks); of two gains in one direction that of the given ring counts.
void ringSweep(const Grid& g, std::size_t ring, Sweep& sweep);

// The V sweep of the vertical plane through azimuth: over ground by elevation
// from the horizon at azimuth (0) over the zenith (90) to the one behind
// (180), mirrored for the drawing; in free space by theta round the full
// circle through azimuth (0..180) and azimuth + 180 (180..360).
void planeSweep(const Grid& g, double azimuth, Sweep& sweep);
