// Opening, the comparison, the frequency, the unit and the user label.
#include "DiagramCommands.h"

#include "CanvasLabel.h"
#include "PolarGeometry.h"
#include "SweepCompletion.h"

DiagramCommands::DiagramCommands(Drawing& drawing, const DiagramLabels& labels)
    : drawing_(drawing), labels_(labels), lauf_(std::make_shared<PatternRun>()),
      vglLauf_(std::make_shared<PatternRun>()), diagram_(drawing, labels, store_, view_),
      legend_(drawing)
{
}

void DiagramCommands::restoreStartState()
{
    if (view_.Polar_z)
        store_.Radius = polar::radiusZentriert;
    if (view_.Polar_v)
        store_.Radius = polar::radiusVersetzt;
    store_.Speichenwinkel = 0;
    store_.Bodenflag = 0;
    const DiagramLabels& l = labels_;
    for (CanvasLabel* c : {l.LabelM3, l.LabelM10, l.LabelM16, l.LabelM25})
        c->hide();
    diagram_.hideScales();
    l.Label_Beschriftung->hide();
    l.Label_Beschriftung->setCaption(QStringLiteral(">> kelvor <<"));
}

// A file read for the component, or for its total where it has no field
// columns; the total reads none, as it always did.
LoadError DiagramCommands::readRun(const QString& pfad, PatternRun& run, Muster muster, Polarisation p) const
{
    if (p == Polarisation::Total)
        return loadRun(pfad, run, muster);
    const LoadError fehler = loadRun(pfad, run, muster, p);
    if (fehler != LoadError::None || hasFieldColumns(run))
        return fehler;
    return loadRun(pfad, run, muster);
}

LoadError DiagramCommands::openMain(const QString& pfad)
{
    auto run = std::make_shared<PatternRun>();
    if (const LoadError fehler = readRun(pfad, *run, Muster::Haupt, view_.Komponente); fehler != LoadError::None) {
        problem_ = run->problem;
        return fehler;
    }
    showMain(pfad, std::move(run));
    return LoadError::None;
}

void DiagramCommands::showMain(const QString& pfad, std::shared_ptr<const PatternRun> run)
{
    storeRun(store_, pfad, *run, Muster::Haupt);
    lauf_ = std::move(run);
    view_.KomponentenEnabled = hasFieldColumns(*lauf_);
    view_.Komponente = lauf_->frequencies.empty() ? Polarisation::Total : lauf_->frequencies.front().polarisation;
    cutChoice_ = {};
    shown_ = lauf_->frequencies.empty() ? FrequencyPattern{} : lauf_->frequencies.front();
    runLoaded();
    if (view_.polar())
        view_.Horizontal = true;
    redrawView(ScaleLabels::OnPolarGrid);
    view_.DateiVergleichenEnabled = true;
}

// After a main file was read: its frequencies into the menu, the first one shown.
void DiagramCommands::runLoaded()
{
    view_.Frequenzen.clear();
    for (const FrequencyPattern& f : lauf_->frequencies)
        view_.Frequenzen << f.name;
    view_.Frequenz = 0;
}

LoadError DiagramCommands::openComparison(const QString& pfad)
{
    auto run = std::make_shared<PatternRun>();
    if (const LoadError fehler = readRun(pfad, *run, Muster::Vergleich, view_.Komponente); fehler != LoadError::None) {
        problem_ = run->problem;
        return fehler;
    }
    showComparison(pfad, std::move(run));
    return LoadError::None;
}

void DiagramCommands::showComparison(const QString& pfad, std::shared_ptr<const PatternRun> run)
{
    storeRun(store_, pfad, *run, Muster::Vergleich);
    vglLauf_ = std::move(run);
    comparisonAtMainFrequency();
    view_.VergleichenEnabled = true;
    view_.vergleichloeschenEnabled = true;
    drawComparison();
}

// The comparison at the main pattern's frequency when it holds it, else at its first.
void DiagramCommands::comparisonAtMainFrequency()
{
    if (vglLauf_->frequencies.empty() || lauf_->frequencies.empty())
        return;
    const int k = frequencyNamed(*vglLauf_, lauf_->frequencies.at(std::size_t(view_.Frequenz)).name);
    storeFrequency(store_, cutAsChosen(vglLauf_->frequencies[std::size_t(k < 0 ? 0 : k)]), Muster::Vergleich);
}

// A run's own cuts are through the maximum, or where lobara-render put them:
// only a choice moves them.
FrequencyPattern DiagramCommands::cutAsChosen(const FrequencyPattern& f) const
{
    FrequencyPattern c = f;
    if (c.grid && cutChoice_ != CutChoice{})
        cutThrough(c, cutChoice_);
    return c;
}

std::shared_ptr<const PatternRun> DiagramCommands::runAsChosen() const
{
    if (cutChoice_ == CutChoice{})
        return lauf_;
    auto run = std::make_shared<PatternRun>();
    run->frequencies.reserve(lauf_->frequencies.size());
    for (const FrequencyPattern& f : lauf_->frequencies)
        run->frequencies.push_back(cutAsChosen(f));
    return run;
}

void DiagramCommands::chooseCuts(const CutChoice& choice)
{
    cutChoice_ = choice;
    selectFrequency(view_.Frequenz);
}

void DiagramCommands::completeComparison()
{
    if (store_.Punkte < 360)
        VergleichErgaenzen(store_);
    drawComparison();
}

void DiagramCommands::clearComparison()
{
    labels_.LabelDateiVergleich->setCaption(QString());
    labels_.LabelGewinnvergleich->setCaption(QString());
    // The traces go too: the view is drawn again as the open command draws it.
    redrawView(ScaleLabels::OnPolarGrid);
    view_.DateiVergleichenEnabled = false;
    view_.VergleichenEnabled = false;
    view_.vergleichloeschenEnabled = false;
}

bool DiagramCommands::selectFrequency(int k)
{
    if (k < 0 || k >= int(lauf_->frequencies.size()))
        return false;
    view_.Frequenz = k;
    shown_ = cutAsChosen(lauf_->frequencies[std::size_t(k)]);
    storeFrequency(store_, shown_, Muster::Haupt);
    redrawView(ScaleLabels::OnPolarGrid);
    // As after "Datei öffnen" and the comparison's "Datei öffnen": the main
    // pattern drawn with its own Punkte, then the comparison sets them.
    if (view_.vergleichloeschenEnabled && !vglLauf_->frequencies.empty()) {
        comparisonAtMainFrequency();
        drawComparison();
    }
    return true;
}

void DiagramCommands::selectUnit(Einheit einheit)
{
    view_.dBi = einheit == Einheit::dBi;
    view_.dBD = einheit == Einheit::dBd;
    diagram_.GewinnSchreiben(einheit);
}

LoadError DiagramCommands::selectPolarisation(Polarisation p)
{
    if (!view_.KomponentenEnabled || p == view_.Komponente)
        return LoadError::None;
    auto run = std::make_shared<PatternRun>();
    if (const LoadError fehler = readRun(store_.DateiPfad, *run, Muster::Haupt, p); fehler != LoadError::None)
        return fehler;
    const bool vergleich = view_.vergleichloeschenEnabled && !vglLauf_->frequencies.empty();
    auto vgl = std::make_shared<PatternRun>();
    if (vergleich) {
        if (const LoadError fehler = readRun(store_.VglPfad, *vgl, Muster::Vergleich, p); fehler != LoadError::None)
            return fehler;
        vglLauf_ = std::move(vgl);
    }
    // The file may have changed on disk since: its frequencies are taken anew.
    const int k = view_.Frequenz;
    lauf_ = std::move(run);
    runLoaded();
    view_.Komponente = p;
    if (!selectFrequency(k < int(lauf_->frequencies.size()) ? k : 0))
        redrawView(ScaleLabels::OnPolarGrid);
    return LoadError::None;
}

void DiagramCommands::showUserLabel(bool shown)
{
    labels_.Label_Beschriftung->setVisible(shown);
    view_.Sichtbar = shown;
    view_.Unsichtbar = !shown;
}
