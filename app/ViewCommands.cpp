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

// "Polar zentriert" and "Polar versetzt" differ only in their item, radius and scale.
void frmHaupt::polarModusWaehlen(QAction* gewaehlt, float radius, void (Diagram::*skala)())
{
    for (QAction* item : {mnuPolar_z, mnuPolar_v, mnuKartesisch})
        setMark(item, item == gewaehlt);
    PicDiagramm->clear();
    store_.Radius = radius;
    polarGitter();
    (diagram_.get()->*skala)();
    diagram_->PolarKurven();
    if (mark(Mark::HV) == markSet) {
        setMark(mnuHorizontal, false);
        setMark(mnuvertikal, false);
    }
}

void frmHaupt::mnuPolar_z_Click()
{
    polarModusWaehlen(mnuPolar_z, polar::radiusZentriert, &Diagram::SkalaPolarZentriert);
}

void frmHaupt::mnuPolar_v_Click()
{
    polarModusWaehlen(mnuPolar_v, polar::radiusVersetzt, &Diagram::SkalaPolarVersetzt);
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

// "horizontal" and "vertikal" differ only in their item and plane letter.
void frmHaupt::eineEbeneWaehlen(QAction* gewaehlt, const QString& ebene)
{
    for (QAction* item : {mnuHorizontal, mnuvertikal, mnuHV})
        setMark(item, item == gewaehlt);
    PicDiagramm->clear();
    if (polarModus()) {
        polarGitter();
        diagram_->PolarKurven();
    }
    if (mark(Mark::Kartesisch) == markSet)
        kartEineEbene(ebene);
}

void frmHaupt::mnuHorizontal_Click() { eineEbeneWaehlen(mnuHorizontal, H); }

void frmHaupt::mnuvertikal_Click() { eineEbeneWaehlen(mnuvertikal, V); }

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
