#include "frmSchnitte.h"

#include "ShippedFonts.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>

#include <utility>

namespace {

CutPlaceHandler& handler()
{
    static CutPlaceHandler h;
    return h;
}

QDoubleSpinBox* degrees(QWidget* parent, const char* name, const QString& accessible, double low, double high)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessible);
    box->setRange(low, high);
    box->setDecimals(1);
    box->setSuffix(QStringLiteral("°"));
    // The program's numbers have a point whatever the desktop's language.
    box->setLocale(QLocale::c());
    return box;
}

}  // namespace

frmSchnitte::frmSchnitte(QWidget* owner, const CutPlace& current) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSchnitte"));
    setWindowTitle(tr("Schnitte wählen"));
    setFont(windowFont());
    txtErhebung = degrees(this, "txtErhebung", tr("Erhebung des H-Schnitts"), -90, 90);
    txtAzimut = degrees(this, "txtAzimut", tr("Azimut des V-Schnitts"), 0, 359.9);
    txtAzimut->setWrapping(true);
    txtErhebung->setValue(current.elevation);
    txtAzimut->setValue(current.azimuth);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Knoepfe"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(tr("H-Schnitt bei der Erhebung:"), txtErhebung);
    form->addRow(tr("V-Schnitt beim Azimut:"), txtAzimut);
    form->addRow(buttons);
}

CutPlace frmSchnitte::place() const { return {txtErhebung->value(), txtAzimut->value()}; }

std::optional<CutPlace> askCutPlace(QWidget* owner, const CutPlace& current)
{
    if (handler())
        return handler()(current);
    frmSchnitte dialog(owner, current);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.place();
}

CutPlaceHandler setCutPlaceHandler(CutPlaceHandler h) { return std::exchange(handler(), std::move(h)); }
