#include "CaptionTexts.h"

#include "FileNameBytes.h"
#include "NumberText.h"

#include <QCoreApplication>

#include <cmath>

QString DateinameAusPfad(const QString& pfad)
{
    // Searched from the end, so the first hit is the last separator; a path ending in one leaves
    // an empty name.
    for (qsizetype q = pfad.size() - 1; q >= 0; --q) {
        const QChar c = pfad[q];
        if (c == QLatin1Char('\\') || c == QLatin1Char(':') || c == QLatin1Char('/'))
            return nameForDisplay(pfad.mid(q + 1));
    }
    return nameForDisplay(pfad);
}

QString GewinnText(float gewinn, Einheit einheit)
{
    if (einheit == Einheit::dBi) {
        const float zehntel = gewinn * 10.0f;  // held as float first: a stored 2.3 shows 2.3
        const float wert = std::floor(zehntel) / 10;
        return QCoreApplication::translate("Captions", "Gewinn = %1 dBi ")
            .arg(QString::fromStdString(numberText(wert)));
    }
    // Worked in double, unlike the dBi branch; floor goes towards minus infinity, so a difference
    // of -0.25 shows as -0.3.
    const double wert = std::floor((double(gewinn) - dBdVersatz) * 10) / 10;
    return QCoreApplication::translate("Captions", "Gewinn = %1 dBd ").arg(QString::fromStdString(numberText(wert)));
}

QString GewinnWert(float gewinn, Einheit einheit)
{
    const QString text = GewinnText(gewinn, einheit);
    const QString gleich = QStringLiteral("= ");
    const qsizetype at = text.indexOf(gleich);
    return (at < 0 ? text : text.mid(at + gleich.size())).trimmed();
}

QString GewinnText(float gewinn, Einheit einheit, Polarisation komponente)
{
    if (komponente == Polarisation::Total)
        return GewinnText(gewinn, einheit);
    QString text = GewinnText(gewinn, einheit);
    const char* kurz = komponente == Polarisation::Vertikal     ? "V"
                       : komponente == Polarisation::Horizontal ? "H"
                       : komponente == Polarisation::Rechts     ? "RHCP"
                                                                : "LHCP";
    const qsizetype gleich = text.indexOf(QLatin1Char('='));
    if (gleich > 0)
        text.insert(gleich, QLatin1String(kurz) + QLatin1Char(' '));
    if (isCircular(komponente) && einheit == Einheit::dBi)
        text.replace(QLatin1String(" dBi"), QLatin1String(" dBic"));
    return text;
}
