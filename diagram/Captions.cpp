#include "Diagram.h"

#include "Beamwidth.h"
#include "CanvasLabel.h"
#include "NumberText.h"

#include <cmath>

namespace {

QString fileCaption(const QString& pfad) { return QStringLiteral(" Datei = ") + DateinameAusPfad(pfad); }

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
    labels_.Label_3DB_H->setCaption(store_.BreiteH != 0 ? QStringLiteral(" H-Diagramm -3dB = ")
                                                              + roundedText(store_.BreiteH) + QStringLiteral("°")
                                                        : QString());
    labels_.Label_3dB_V->setCaption(store_.BreiteV != 0 ? QStringLiteral("V-Diagramm -3dB = ")
                                                              + roundedText(store_.BreiteV) + QStringLiteral("° ")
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
