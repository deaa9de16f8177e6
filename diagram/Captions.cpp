#include "Diagram.h"

#include "Beamwidth.h"
#include "CanvasLabel.h"
#include "LobeWidths.h"
#include "NumberText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

#include <cmath>

namespace {

QString fileCaption(const QString& pfad)
{
    return QCoreApplication::translate("Captions", " Datei = %1").arg(DateinameAusPfad(pfad));
}

// Rounded to whole degrees, halves to even.
QString roundedText(double breite)
{
    // With the default rounding mode 64.5 gives 64 and 65.5 gives 66.
    return QString::fromStdString(numberText(static_cast<std::int16_t>(std::lrint(breite))));
}

QString hCaption(double breite)
{
    return QCoreApplication::translate("Captions", " H-Diagramm -3dB = %1°").arg(roundedText(breite));
}

QString vCaption(double breite)
{
    return QCoreApplication::translate("Captions", "V-Diagramm -3dB = %1° ").arg(roundedText(breite));
}

// NEC81 files: measured from index 0; a width of 0 (none found) leaves its
// caption empty, never an earlier file's.
void index0Captions(PatternStore& store, const DiagramLabels& labels)
{
    Halbwertsbreite(store);
    labels.Label_3DB_H->setCaption(store.BreiteH != 0 ? hCaption(store.BreiteH) : QString());
    labels.Label_3dB_V->setCaption(store.BreiteV != 0 ? vCaption(store.BreiteV) : QString());
}

// Engine output: each cut's own main lobe; a width the figures leave empty
// shows a dash, never an earlier file's width.
void lobeCaptions(PatternStore& store, const DiagramLabels& labels)
{
    const Keulenbreiten b = Hauptkeulenbreiten(store);
    // A missing width is stored as 0, but the captions test the optional itself, so a width that
    // rounds to 0 still shows as a number and not as a dash.
    store.BreiteH = static_cast<float>(b.h.value_or(0));
    store.BreiteV = static_cast<float>(b.v.value_or(0));
    labels.Label_3DB_H->setCaption(b.h ? hCaption(*b.h)
                                       : QCoreApplication::translate("Captions", " H-Diagramm -3dB = –"));
    labels.Label_3dB_V->setCaption(b.v ? vCaption(*b.v)
                                       : QCoreApplication::translate("Captions", "V-Diagramm -3dB = – "));
}

// Neither sweep holds a gain: a component that vanishes in every direction.
bool ohneGewinn(const PatternStore& s)
{
    const auto leer = [](const Sweep& g) { return std::all_of(g.begin(), g.end(), [](float v) { return v <= -999.0f; }); };
    return (!s.HatH || leer(s.GewinnH)) && (!s.HatV || leer(s.GewinnV));
}

}  // namespace

void Diagram::GewinnSchreiben(Einheit einheit)
{
    QString text = GewinnText(store_.MaxGewinn, einheit, store_.Komponente);
    if (ohneGewinn(store_))
        text.replace(QRegularExpression(QStringLiteral("-?[0-9]+\\.[0-9]+")), QStringLiteral("–"));
    labels_.LabelGewinn->setCaption(text);
}

void Diagram::DiagrammTexte()
{
    labels_.LabelDatei->setCaption(fileCaption(store_.DateiPfad));
    // With neither unit set the gain caption keeps its former text; with both set, dBd is written
    // last and stays.
    if (view_.dBi)
        GewinnSchreiben(Einheit::dBi);
    if (view_.dBD)
        GewinnSchreiben(Einheit::dBd);
    if (store_.Regel == Breitenregel::Keule)
        lobeCaptions(store_, labels_);
    else
        index0Captions(store_, labels_);
}

void Diagram::VergleichTexte()
{
    labels_.LabelDateiVergleich->setCaption(fileCaption(store_.VglPfad));
    if (view_.dBi)
        labels_.LabelGewinnvergleich->setCaption(GewinnText(store_.vglMaxGewinn(), Einheit::dBi, store_.VglKomponente));
    if (view_.dBD)
        labels_.LabelGewinnvergleich->setCaption(GewinnText(store_.vglMaxGewinn(), Einheit::dBd, store_.VglKomponente));
}
