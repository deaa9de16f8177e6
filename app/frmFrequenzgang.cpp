#include "frmFrequenzgang.h"

#include "FileNameBytes.h"
#include "FrequencyResponse.h"
#include "ResponseView.h"
#include "ShippedFonts.h"

#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

frmFrequenzgang::frmFrequenzgang(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmFrequenzgang"));
    setFont(windowFont());
    setAttribute(Qt::WA_DeleteOnClose);

    PicFrequenzgang = new ResponseView(this);
    PicFrequenzgang->setObjectName(QStringLiteral("PicFrequenzgang"));
    PicFrequenzgang->setAccessibleName(tr("Frequenzgang"));
    StatusFrequenzgang = new QStatusBar(this);
    StatusFrequenzgang->setObjectName(QStringLiteral("StatusFrequenzgang"));
    StatusFrequenzgang->setSizeGripEnabled(true);
    LabelWerte = new QLabel(StatusFrequenzgang);
    LabelWerte->setObjectName(QStringLiteral("LabelWerte"));
    LabelWerte->setTextFormat(Qt::PlainText);
    LabelWerte->setAccessibleName(tr("Werte unter der Maus"));
    StatusFrequenzgang->addWidget(LabelWerte, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PicFrequenzgang, 1);
    layout->addWidget(StatusFrequenzgang);
    resize(ResponseChart::defaultWidth, ResponseChart::defaultHeight + StatusFrequenzgang->sizeHint().height());

    connect(PicFrequenzgang, &ResponseView::hovered, LabelWerte, &QLabel::setText);
    connect(PicFrequenzgang, &ResponseView::chosen, this, &frmFrequenzgang::frequencyChosen);
}

void frmFrequenzgang::showRun(const PatternRun& run, const QString& pfad, int k, double z0)
{
    const QString name = nameForDisplay(QFileInfo(pfad).fileName());
    setWindowTitle(tr("Frequenzgang – %1").arg(name));
    PicFrequenzgang->setChart(ResponseChart(frequencyResponse(run, z0), name), k);
    LabelWerte->clear();
    describe();
}

void frmFrequenzgang::markFrequency(int k)
{
    PicFrequenzgang->setMarked(k);
    describe();
}

// What a screen reader says of the chart: the frequency marked and its values.
void frmFrequenzgang::describe()
{
    const std::optional<int> k = PicFrequenzgang->marked();
    PicFrequenzgang->setAccessibleDescription(k ? PicFrequenzgang->chart().readout(*k) : QString());
}
