#pragma once

#include "Bearing.h"
#include "LevelScale.h"
#include "Polarisation.h"
#include "Swr.h"
#include "ViewChoice.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What lobara-render was asked to draw, from its command line. An option is a
// field here, its declaration in RenderOptions.cpp and its line in RenderHelp.cpp.
struct RenderOptions {
    using Mode = ViewMode;
    using Plane = ViewPlane;
    enum class Unit { dBi, dBd };
    enum class Normalise { Own, Common };
    static constexpr int maxComparisons = 8;  // as many as there are overlay styles

    Mode mode = Mode::PolarCentred;
    Plane plane = Plane::H;
    Unit unit = Unit::dBd;
    LevelScale scale;                 // how levels lie on the rings
    Peilung bearing = Peilung::Mathematisch;  // the H cut's angles, and which model axis is north
    NorthAxis north = NorthAxis::Y;
    QStringList compare;                      // laid over every picture, each in a style of its own
    Normalise normalise = Normalise::Own;     // their levels against their own maxima or the highest of all
    std::optional<QString> label;
    QString output;
    std::optional<double> frequency;  // MHz: draw the nearest frequency of each file
    bool everyFrequency = false;      // a picture for each frequency of each file
    std::optional<double> elevation;  // degrees: the H ring of a 3-D table nearest to it
    std::optional<double> azimuth;    // degrees: its V plane nearest to it
    // The components drawn, in their order, the first as the pattern, the others laid
    // over it; empty: the total, the field columns not read.
    std::vector<Polarisation> polarisations;
    bool list = false;                // print the tables of each file, draw nothing
    QString format = QStringLiteral("png");  // for pictures named after their input: png, pdf, svg, csv
    bool figures = false;                     // print the figures of every file and frequency
    QString figuresFormat = QStringLiteral("text");  // text, csv or json
    bool sweep = false;                       // the frequency response of each file, as CSV or chart
    bool together = false;                    // with sweep: the runs in one chart
    QString measured;                         // a Touchstone file of one port laid over each sweep
    bool smith = false;                       // --chart smith: the Smith chart in place of the curves
    QString sweepSummary;                     // text, csv or json: the band figures of each sweep on stdout
    QString source;                           // "N" or "TAG/SEGMENT": the source the impedance is of
    double z0 = defaultZ0;                    // ohms: the line the SWR of --figures and --sweep is against
    int jobs = 0;                             // threads that draw; 0: one for each core the process may use
    bool progress = false;                    // the progress line, also when stderr is no terminal
    QStringList filesFrom;                    // lists of files more, each read in turn; "-" for stdin
    bool nulSeparated = false;                // their names end in NUL bytes, not in line ends
    bool help = false;
    QStringList files;
};

// Reads the arguments after the program name. On a mistake the result is empty
// and error says what is wrong.
std::optional<RenderOptions> parseRenderOptions(const QStringList& arguments, QString& error);

// The text of --help.
QString renderHelp();
