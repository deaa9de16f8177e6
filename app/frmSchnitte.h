#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QDoubleSpinBox;

// Where the cuts of a 3-D table lie: the elevation of the H ring and the
// azimuth of the V plane, in degrees.
struct CutPlace {
    double elevation = 0;
    double azimuth = 0;
};

// "Schnitte wählen": asks for the elevation of the H cut and the azimuth of
// the V cut; Lobara then takes the nearest ring and plane of the table.
class frmSchnitte : public QDialog {
    Q_OBJECT
public:
    frmSchnitte(QWidget* owner, const CutPlace& current);

    QDoubleSpinBox* txtErhebung = nullptr;
    QDoubleSpinBox* txtAzimut = nullptr;

    CutPlace place() const;
};

// Shows the dialog modally; empty when it was cancelled. Tests put a handler
// in its place (the previous one is returned; an empty one restores the dialog).
std::optional<CutPlace> askCutPlace(QWidget* owner, const CutPlace& current);
using CutPlaceHandler = std::function<std::optional<CutPlace>(const CutPlace& current)>;
CutPlaceHandler setCutPlaceHandler(CutPlaceHandler handler);
