#include "frmFrequenzgang.h"

#include "ChosenSource.h"
#include "FileNameBytes.h"
#include "ResponseView.h"
#include "ShippedFonts.h"
#include "SweepTouchstone.h"

#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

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
    LabelBand = new QLabel(StatusFrequenzgang);
    LabelBand->setObjectName(QStringLiteral("LabelBand"));
    LabelBand->setTextFormat(Qt::PlainText);
    LabelBand->setAccessibleName(tr("Bandkennzahlen"));
    StatusFrequenzgang->addPermanentWidget(LabelBand);
    createMenus();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(PicFrequenzgang, 1);
    layout->addWidget(StatusFrequenzgang);
    resize(ResponseChart::defaultWidth, ResponseChart::defaultHeight + StatusFrequenzgang->sizeHint().height()
                                            + menuBar->sizeHint().height());

    connect(PicFrequenzgang, &ResponseView::hovered, LabelWerte, &QLabel::setText);
    connect(PicFrequenzgang, &ResponseView::chosen, this, &frmFrequenzgang::frequencyChosen);
}

void frmFrequenzgang::createMenus()
{
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuFrequenzgang"));
    QMenu* datei = menuBar->addMenu(tr("&Datei"));
    datei->setObjectName(QStringLiteral("mnuFrequenzgangDatei"));
    mnuMessungLaden = datei->addAction(tr("Messung laden…"), this, &frmFrequenzgang::measuredRequested);
    mnuMessungLaden->setObjectName(QStringLiteral("mnuMessungLaden"));
    mnuTouchstoneSpeichern = datei->addAction(tr("Speichern als Touchstone…"), this, &frmFrequenzgang::touchstoneRequested);
    mnuTouchstoneSpeichern->setObjectName(QStringLiteral("mnuTouchstoneSpeichern"));
    mnuQuelle = menuBar->addMenu(tr("&Quelle"));
    mnuQuelle->setObjectName(QStringLiteral("mnuQuelle"));
    QMenu* ansicht = menuBar->addMenu(tr("&Ansicht"));
    ansicht->setObjectName(QStringLiteral("mnuFrequenzgangAnsicht"));
    auto* gruppe = new QActionGroup(this);
    mnuKurven = ansicht->addAction(tr("Kurven über der Frequenz"));
    mnuKurven->setObjectName(QStringLiteral("mnuKurven"));
    mnuSmith = ansicht->addAction(tr("Smith-Diagramm"));
    mnuSmith->setObjectName(QStringLiteral("mnuSmith"));
    for (QAction* a : {mnuKurven, mnuSmith}) {
        a->setCheckable(true);
        gruppe->addAction(a);
    }
    mnuKurven->setChecked(true);
    connect(mnuSmith, &QAction::toggled, this, [this](bool smith) {
        PicFrequenzgang->showSmith(smith);
        LabelWerte->clear();
    });
}

void frmFrequenzgang::showRun(const PatternRun& run, const QString& pfad, int k, double z0)
{
    showFile(run, pfad, z0, false, k);
}

void frmFrequenzgang::showDirectionsOnly(const PatternRun& run, const QString& pfad, double z0)
{
    showFile(run, pfad, z0, true, std::nullopt);
}

void frmFrequenzgang::showFile(const PatternRun& run, const QString& pfad, double z0, bool directionsOnly,
                               std::optional<int> k)
{
    if (pfad != pfad_)
        source_.reset();  // another file: its first source
    run_ = run;
    pfad_ = pfad;
    name_ = nameForDisplay(QFileInfo(pfad).fileName());
    z0_ = z0;
    directionsOnly_ = directionsOnly;
    setWindowTitle(tr("Frequenzgang – %1").arg(name_));
    PicFrequenzgang->setMarked(k);
    fillSourceMenu();
    showSource();
    LabelWerte->clear();
}

// One item for each source of a run of several; none for a run of one.
void frmFrequenzgang::fillSourceMenu()
{
    mnuQuelle->clear();
    qDeleteAll(mnuQuelle->findChildren<QActionGroup*>());
    const std::vector<SourceId> sources = runSources(run_);
    if (source_ && std::find(sources.begin(), sources.end(), *source_) == sources.end())
        source_.reset();
    mnuQuelle->menuAction()->setVisible(sources.size() > 1);
    auto* gruppe = new QActionGroup(mnuQuelle);
    for (std::size_t k = 0; k < sources.size() && sources.size() > 1; ++k) {
        const SourceId s = sources[k];
        QAction* a = mnuQuelle->addAction(tr("Quelle %1: Tag %2, Segment %3").arg(k + 1).arg(s.tag).arg(s.segment));
        a->setObjectName(QStringLiteral("mnuQuelle_%1").arg(k + 1));
        a->setCheckable(true);
        a->setChecked(source_ ? *source_ == s : k == 0);
        gruppe->addAction(a);
        connect(a, &QAction::triggered, this, [this, s] {
            source_ = s;
            showSource();
        });
    }
}

void frmFrequenzgang::showSource()
{
    PatternRun run = run_;
    if (source_)
        chooseSource(run, *source_);
    sweepPoints_ = sweepResponse(run, z0_);
    points_ = directionsOnly_ ? sweepPoints_ : frequencyResponse(run, z0_);
    showCharts();
}

void frmFrequenzgang::setMeasured(const OnePort& port, const QString& pfad)
{
    measured_ = port;
    measuredName_ = nameForDisplay(QFileInfo(pfad).fileName());
    showCharts();
}

void frmFrequenzgang::showCharts()
{
    ResponseChart chart(points_, name_);
    SmithChart smith(points_, name_, z0_);
    if (measured_) {
        chart.setMeasured(*measured_, measuredName_, z0_);
        smith.setMeasured(*measured_, measuredName_);
    }
    LabelBand->setText(chart.bandText());
    PicFrequenzgang->setSmithChart(std::move(smith));
    PicFrequenzgang->setChart(std::move(chart), PicFrequenzgang->marked());
    describe();
}

std::string frmFrequenzgang::touchstone() const { return sweepTouchstone(sweepPoints_, name_, z0_); }

QString frmFrequenzgang::touchstoneName() const
{
    const QFileInfo info(pfad_);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".s1p"));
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
