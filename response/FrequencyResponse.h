#pragma once

#include "BandFigures.h"
#include "Figures.h"
#include "OnePort.h"
#include "PatternRun.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

// One frequency of a run as its frequency response shows it.
struct ResponsePoint {
    int index = 0;                // in the run
    QString name;                 // "14.150 MHz", or "1", "2" for a plot file without its deck
    std::optional<double> mhz;
    Figures figures;
};

// The frequency response of a run: every frequency in the file's order with
// its figures, the SWR against z0.
std::vector<ResponsePoint> frequencyResponse(const PatternRun& run, double z0);

// The same with the frequencies that have an impedance but no pattern, in
// frequency order among the others (index -1, no pattern figures).
std::vector<ResponsePoint> sweepResponse(const PatternRun& run, double z0);

// The response as CSV, one row per frequency in the file's order: the header
// "frequency_mhz,impedance_r_ohm,impedance_x_ohm,swr,max_dbi,max_dbd,fb_db,
// fr_db,takeoff_deg,azimuth_deg,beamwidth_h_deg,beamwidth_v_deg,source_tag,
// source_segment", then the
// number texts of --figures, empty fields where a figure is. LF line ends.
// With axialRatio a column axial_ratio_db: the ellipse where the gain is largest.
// Last, for a listing that runs a frequency over several environments, ground:
// the environment's number, which tells two rows of one frequency apart.
std::string responseCsv(const std::vector<ResponsePoint>& points, bool axialRatio = false);

// The points with a frequency in MHz, in rising frequency, as the band figures take them.
std::vector<BandSample> bandSamples(const std::vector<ResponsePoint>& points);

// The points of one environment where the listing runs its frequencies over
// several (ground from 1), or all of them (no ground) for a listing of one.
struct GroundPoints {
    std::optional<int> ground;
    std::vector<ResponsePoint> points;
};
std::vector<GroundPoints> pointsByGround(const std::vector<ResponsePoint>& points);

// The band figures of a run, one for each environment it runs over, in its order:
// two environments at one frequency are no sweep through it.
struct GroundBands {
    std::optional<int> ground;
    BandFigures figures;
};
std::vector<GroundBands> groundBands(const std::vector<ResponsePoint>& points, double z0);

// The points with a frequency and an impedance as a one-port against z0, in
// rising frequency; leftOut counts those without an impedance.
OnePort responsePort(const std::vector<ResponsePoint>& points, double z0, int* leftOut = nullptr);
