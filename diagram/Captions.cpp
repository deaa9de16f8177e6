#include "Diagram.h"

#include "Beamwidth.h"
#include "CanvasLabel.h"
#include "NumberText.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString fileCaption(const QString& pfad)
{
    return QCoreApplication::translate("Captions", " Datei = %1").arg(DateinameAusPfad(pfad));
}

QString roundedText(float breite)
{
    return QString::fromStdString(numberText(static_cast<std::int16_t>(std::lrint(breite))));
}

}  // namespace

void Diagram::GewinnSchreiben(Einheit einheit)
{
    labels_.LabelGewinn->setCaption(GewinnText(store_.MaxGewinn, einheit));
}

void Diagram::DiagrammTexte()
{
    labels_.LabelDatei->setCaption(fileCaption(store_.DateiPfad));
    if (view_.dBi)
        GewinnSchreiben(Einheit::dBi);
    if (view_.dBD)
        GewinnSchreiben(Einheit::dBd);
    Halbwertsbreite(store_);
    // A width the pattern does not give leaves its caption empty, never an earlier file's.
    labels_.Label_3DB_H->setCaption(
        store_.BreiteH != 0
            ? QCoreApplication::translate("Captions", " H-Diagramm -3dB = %1°").arg(roundedText(store_.BreiteH))
            : QString());
    labels_.Label_3dB_V->setCaption(
        store_.BreiteV != 0
            ? QCoreApplication::translate("Captions", "V-Diagramm -3dB = %1° ").arg(roundedText(store_.BreiteV))
            : QString());
}

void Diagram::VergleichTexte()
{
    labels_.LabelDateiVergleich->setCaption(fileCaption(store_.VglPfad));
    if (view_.dBi)
        labels_.LabelGewinnvergleich->setCaption(GewinnText(store_.vglMaxGewinn(), Einheit::dBi));
    if (view_.dBD)
        labels_.LabelGewinnvergleich->setCaption(GewinnText(store_.vglMaxGewinn(), Einheit::dBd));
}
