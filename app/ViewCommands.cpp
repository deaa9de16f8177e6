// The "Mode" and "Ebene" menus: choose the view and redraw the main pattern.
#include "frmHaupt.h"

#include "Canvas.h"
#include "Diagram.h"
#include "PolarGeometry.h"

#include <QAction>

namespace {

const QString H = QStringLiteral("H");
const QString V = QStringLiteral("V");

}  // namespace

bool frmHaupt::polarModus() const { return (mark(Mark::Polar_z) | mark(Mark::Polar_v)) != 0; }

void frmHaupt::polarGitter()
{
    store_.Speichenwinkel = 0;
    diagram_->PolarGitter();
}

void frmHaupt::kartEineEbene(const QString& ebene)
{
    diagram_->KartGitter(ebene);
    diagram_->SkalaKart();
    diagram_->KartKurve(ebene);
}

void frmHaupt::kartZweiEbenen()
{
    diagram_->KartGitterHalb(0);
    diagram_->KartGitterHalb(257);
    diagram_->SkalaKartHV();
    diagram_->KartKurvenHV();
}

void frmHaupt::mnuPolar_z_Click()
{
    setMark(mnuPolar_z, true);
    setMark(mnuPolar_v, false);
    setMark(mnuKartesisch, false);
    PicDiagramm->clear();
    store_.Radius = polar::radiusZentriert;
    polarGitter();
    diagram_->SkalaPolarZentriert();
    diagram_->PolarKurven();
    if (mark(Mark::HV) == markSet) {
        setMark(mnuHorizontal, false);
        setMark(mnuvertikal, false);
    }
}

void frmHaupt::mnuPolar_v_Click()
{
    setMark(mnuPolar_v, true);
    setMark(mnuPolar_z, false);
    setMark(mnuKartesisch, false);
    PicDiagramm->clear();
    store_.Radius = polar::radiusVersetzt;
    polarGitter();
    diagram_->SkalaPolarVersetzt();
    diagram_->PolarKurven();
    if (mark(Mark::HV) == markSet) {
        setMark(mnuHorizontal, false);
        setMark(mnuvertikal, false);
    }
}

void frmHaupt::mnuKartesisch_Click()
{
    setMark(mnuPolar_z, false);
    setMark(mnuPolar_v, false);
    setMark(mnuKartesisch, true);
    PicDiagramm->clear();
    // Each test sees the marks the one before it left, so exactly one view is drawn.
    if (mark(Mark::HV) == markSet) {
        setMark(mnuHorizontal, false);
        setMark(mnuvertikal, false);
        kartZweiEbenen();
    }
    if (mark(Mark::Horizontal) == markSet) {
        setMark(mnuHV, false);
        setMark(mnuvertikal, false);
        kartEineEbene(H);
    }
    if (mark(Mark::vertikal) == markSet) {
        setMark(mnuHV, false);
        setMark(mnuHorizontal, false);
        kartEineEbene(V);
    }
}

void frmHaupt::mnuHorizontal_Click()
{
    setMark(mnuHorizontal, true);
    setMark(mnuvertikal, false);
    setMark(mnuHV, false);
    PicDiagramm->clear();
    if (polarModus()) {
        polarGitter();
        diagram_->PolarKurven();
    }
    if (mark(Mark::Kartesisch) == markSet)
        kartEineEbene(H);
}

void frmHaupt::mnuvertikal_Click()
{
    setMark(mnuvertikal, true);
    setMark(mnuHorizontal, false);
    setMark(mnuHV, false);
    PicDiagramm->clear();
    if (polarModus()) {
        polarGitter();
        diagram_->PolarKurven();
    }
    if (mark(Mark::Kartesisch) == markSet)
        kartEineEbene(V);
}

void frmHaupt::mnuHV_Click()
{
    setMark(mnuHorizontal, false);
    setMark(mnuvertikal, false);
    setMark(mnuHV, true);
    if (polarModus()) {
        PicDiagramm->clear();
        polarGitter();
        diagram_->PolarKurven();
    }
    if (mark(Mark::Kartesisch) == markSet) {
        PicDiagramm->clear();
        kartZweiEbenen();
    }
}
