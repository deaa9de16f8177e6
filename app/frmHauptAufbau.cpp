// Builds the controls, labels and menus of the main window at their places.
#include "frmHaupt.h"

#include "Canvas.h"
#include "MainCommands.h"
#include "StatusBar.h"
#include "Twips.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

constexpr int clientWidth = 8295;
constexpr int clientHeight = 6735;
constexpr int statusHeight = 255;

}  // namespace

void frmHaupt::createControls()
{
    auto* client = new QWidget(this);
    client->setFixedSize(px(clientWidth), px(clientHeight - statusHeight));
    setCentralWidget(client);

    PicDiagramm = new Canvas(client);
    PicDiagramm->setObjectName(QStringLiteral("PicDiagramm"));
    PicDiagramm->move(px(120), px(120));

    Label_MaxWi = new QLabel(client);
    Label_MaxWi->setObjectName(QStringLiteral("Label_MaxWi"));
    Label_MaxWi->setTextFormat(Qt::PlainText);
    Label_MaxWi->move(px(8040), px(6480));

    StatusBar1 = new StatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);

    createLabels();
}

void frmHaupt::createLabels() { labels = makeDiagramLabels(PicDiagramm->drawing()); }

void frmHaupt::createActions()
{
    auto item = [this](const QString& name, const QString& caption, bool checkable = false) {
        auto* a = new QAction(caption, this);
        a->setObjectName(name);
        a->setCheckable(checkable);
        return a;
    };
    mnuDateiOeffnen = item(QStringLiteral("mnuDateiÖffnen"), tr("Datei öffnen"));
    mnuDateiOeffnen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuDateiSpeichern = item(QStringLiteral("mnuDateiSpeichern"), tr("Datei speichern"));
    mnuDateiSpeichern->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    nmuDrucken = item(QStringLiteral("nmuDrucken"), tr("Diagramm drucken"));
    nmuDrucken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuEnde = item(QStringLiteral("mnuEnde"), tr("Ende"));
    mnuEnde->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));

    mnuPolar_z = item(QStringLiteral("mnuPolar_z"), tr("Polar zentriert"), true);
    mnuPolar_v = item(QStringLiteral("mnuPolar_v"), tr("Polar versetzt"), true);
    mnuKartesisch = item(QStringLiteral("mnuKartesisch"), tr("Kartesisch"), true);

    mnuHorizontal = item(QStringLiteral("mnuHorizontal"), tr("horizontal"), true);
    mnuvertikal = item(QStringLiteral("mnuvertikal"), tr("vertikal"), true);
    mnuHV = item(QStringLiteral("mnuHV"), QStringLiteral("H + V"), true);

    // Where the cuts of a 3-D table lie; the keys step them without a menu.
    mnuSchnitte = item(QStringLiteral("mnuSchnitte"), tr("Schnitte wählen…"));
    mnuSchnitteMaximum = item(QStringLiteral("mnuSchnitteMaximum"), tr("Schnitte durch das Maximum"));
    mnuRingHoeher = item(QStringLiteral("mnuRingHoeher"), tr("H-Schnitt höher"));
    mnuRingHoeher->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
    mnuRingTiefer = item(QStringLiteral("mnuRingTiefer"), tr("H-Schnitt tiefer"));
    mnuRingTiefer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
    mnuEbeneWeiter = item(QStringLiteral("mnuEbeneWeiter"), tr("V-Schnitt weiterdrehen"));
    mnuEbeneWeiter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right));
    mnuEbeneZurueck = item(QStringLiteral("mnuEbeneZurueck"), tr("V-Schnitt zurückdrehen"));
    mnuEbeneZurueck->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left));
    for (QAction* a : {mnuRingHoeher, mnuRingTiefer, mnuEbeneWeiter, mnuEbeneZurueck})
        addAction(a);

    mnuDateiVergleichen = item(QStringLiteral("mnuDateiVergleichen"), tr("Datei öffnen"));
    mnuVergleichen = item(QStringLiteral("mnuVergleichen"), tr("vergleichen"));
    mnuvergleichloeschen = item(QStringLiteral("mnuvergleichlöschen"), tr("löschen"));

    mnudBi = item(QStringLiteral("mnudBi"), QStringLiteral("dBi"), true);
    mnudBD = item(QStringLiteral("mnudBD"), QStringLiteral("dBd"), true);
    const std::pair<const char*, QString> komponenten[] = {{"mnuGesamt", tr("&Gesamtgewinn")},
                                                            {"mnuVertikalKomponente", tr("&vertikal polarisiert")},
                                                            {"mnuHorizontalKomponente", tr("&horizontal polarisiert")},
                                                            {"mnuRHCP", tr("&RHCP (rechtsdrehend, dBic)")},
                                                            {"mnuLHCP", tr("&LHCP (linksdrehend, dBic)")}};
    for (std::size_t k = 0; k < mnuKomponenten.size(); ++k)
        mnuKomponenten[k] = item(QString::fromLatin1(komponenten[k].first), komponenten[k].second, true);

    // Keys of the window, not items of a menu: they step through the frequencies.
    mnuNaechsteFrequenz = item(QStringLiteral("mnuNaechsteFrequenz"), tr("nächste Frequenz"));
    mnuNaechsteFrequenz->setShortcut(QKeySequence(Qt::Key_PageDown));
    mnuVorigeFrequenz = item(QStringLiteral("mnuVorigeFrequenz"), tr("vorige Frequenz"));
    mnuVorigeFrequenz->setShortcut(QKeySequence(Qt::Key_PageUp));
    addAction(mnuNaechsteFrequenz);
    addAction(mnuVorigeFrequenz);
    mnuFrequenzgang = item(QStringLiteral("mnuFrequenzgang"), tr("Frequenzgang…"));

    mnuBeschiftung = item(QStringLiteral("mnuBeschiftung"), tr("Beschriftung"));
    mnuSichtbar = item(QStringLiteral("mnuSichtbar"), tr("Sichtbar"), true);
    mnuUnsichtbar = item(QStringLiteral("mnuUnsichtbar"), tr("Unsichtbar"), true);

    mnuHilfe = item(QStringLiteral("mnuHilfe"), tr("Hilfe"));
    mnuAutor = item(QStringLiteral("mnuAutor"), tr("Autor"));
}

void frmHaupt::createMenus()
{
    auto menu = [this](const QString& name, const QString& caption, std::initializer_list<QAction*> items) {
        QMenu* m = menuBar()->addMenu(caption);
        m->setObjectName(name);
        for (QAction* a : items)
            m->addAction(a);
        return m;
    };
    mnuDatei = menu(QStringLiteral("mnuDatei"), tr("&Datei"),
                    {mnuDateiOeffnen, mnuDateiSpeichern, nmuDrucken, mnuEnde});
    mnuMode = menu(QStringLiteral("mnuMode"), tr("&Mode"), {mnuPolar_z, mnuPolar_v, mnuKartesisch});
    createScaleMenus();
    mnuEbene = menu(QStringLiteral("mnuEbene"), tr("&Ebene"), {mnuHorizontal, mnuvertikal, mnuHV});
    mnuEbene->addSeparator();
    mnuEbene->addAction(mnuSchnitte);
    mnuEbene->addAction(mnuSchnitteMaximum);
    mnuDvergleich = menu(QStringLiteral("mnuDvergleich"), tr("&Vergleichen"),
                         {mnuDateiVergleichen, mnuVergleichen, mnuvergleichloeschen});
    mnuEinheit = menu(QStringLiteral("mnuEinheit"), tr("&Einheit"), {mnudBi, mnudBD});
    mnuEinheit->addSeparator();
    for (QAction* a : mnuKomponenten)
        mnuEinheit->addAction(a);
    // Below the chart of all of them come the frequencies of the file shown (showFrequencies).
    mnuFrequenz = menu(QStringLiteral("mnuFrequenz"), tr("&Frequenz"), {mnuFrequenzgang});
    mnuFrequenz->addSeparator();
    mnuFrequenz->menuAction()->setVisible(false);
    mnuExtras = menu(QStringLiteral("mnuExtras"), tr("&Extras"),
                     {mnuBeschiftung, mnuSichtbar, mnuUnsichtbar});
    mnuFrageZ = menu(QStringLiteral("mnuFrageZ"), tr("&?"), {mnuHilfe, mnuAutor});
}

void frmHaupt::connectActions()
{
    const struct {
        QAction* item;
        void (MainCommands::*command)();
    } wiring[] = {
        {mnuDateiOeffnen, &MainCommands::mnuDateiOeffnen_Click},
        {mnuDateiSpeichern, &MainCommands::mnuDateiSpeichern_Click},
        {nmuDrucken, &MainCommands::nmuDrucken_Click},
        {mnuEnde, &MainCommands::mnuEnde_Click},
        {mnuPolar_z, &MainCommands::mnuPolar_z_Click},
        {mnuPolar_v, &MainCommands::mnuPolar_v_Click},
        {mnuKartesisch, &MainCommands::mnuKartesisch_Click},
        {mnuHorizontal, &MainCommands::mnuHorizontal_Click},
        {mnuvertikal, &MainCommands::mnuvertikal_Click},
        {mnuHV, &MainCommands::mnuHV_Click},
        {mnuDateiVergleichen, &MainCommands::mnuDateiVergleichen_Click},
        {mnuVergleichen, &MainCommands::mnuVergleichen_Click},
        {mnuvergleichloeschen, &MainCommands::mnuvergleichloeschen_Click},
        {mnudBi, &MainCommands::mnudBi_Click},
        {mnudBD, &MainCommands::mnudBD_Click},
        {mnuBeschiftung, &MainCommands::mnuBeschiftung_Click},
        {mnuSichtbar, &MainCommands::mnuSichtbar_Click},
        {mnuUnsichtbar, &MainCommands::mnuUnsichtbar_Click},
        {mnuHilfe, &MainCommands::mnuHilfe_Click},
        {mnuAutor, &MainCommands::mnuAutor_Click},
        {mnuNaechsteFrequenz, &MainCommands::nextFrequency},
        {mnuVorigeFrequenz, &MainCommands::previousFrequency},
        {mnuFrequenzgang, &MainCommands::mnuFrequenzgang_Click},
        {mnuSchnitte, &MainCommands::mnuSchnitte_Click},
        {mnuSchnitteMaximum, &MainCommands::mnuSchnitteMaximum_Click},
        {mnuRingHoeher, &MainCommands::ringUp},
        {mnuRingTiefer, &MainCommands::ringDown},
        {mnuEbeneWeiter, &MainCommands::planeOn},
        {mnuEbeneZurueck, &MainCommands::planeBack},
    };
    // A checkable item toggles itself on a click; showState() puts back what the command decided.
    for (const auto& w : wiring) {
        auto command = w.command;
        connect(w.item, &QAction::triggered, this, [this, command] {
            ((*commands_).*command)();
            showState();
        });
    }
    for (std::size_t k = 0; k < mnuKomponenten.size(); ++k)
        connect(mnuKomponenten[k], &QAction::triggered, this, [this, k] {
            commands_->selectPolarisation(Polarisation(k));
            showState();
        });
    connect(PicDiagramm, &Canvas::mouseMoved, this,
            [this](float x, float y) { commands_->PicDiagramm_MouseMove(x, y); });
}

namespace {

struct ScaleItem {
    const char* name;
    const char* caption;
    LevelScale skala;
};

const ScaleItem scaleItems[] = {
    {"mnuSkalaDb", QT_TRANSLATE_NOOP("frmHaupt", "&dB"), {LevelScale::Art::dB}},
    {"mnuSkalaArrl", QT_TRANSLATE_NOOP("frmHaupt", "&ARRL"), {LevelScale::Art::Arrl}},
    {"mnuSkalaLeistung", QT_TRANSLATE_NOOP("frmHaupt", "linear, &Leistung"), {LevelScale::Art::LinearPower}},
    {"mnuSkalaFeld", QT_TRANSLATE_NOOP("frmHaupt", "linear, &Feldstärke"), {LevelScale::Art::LinearField}},
    {"mnuSkalaLog20", QT_TRANSLATE_NOOP("frmHaupt", "logarithmisch, &20 dB"), {LevelScale::Art::Log, 20}},
    {"mnuSkalaLog40", QT_TRANSLATE_NOOP("frmHaupt", "logarithmisch, &40 dB"), {LevelScale::Art::Log, 40}},
    {"mnuSkalaLog60", QT_TRANSLATE_NOOP("frmHaupt", "logarithmisch, &60 dB"), {LevelScale::Art::Log, 60}},
};

}  // namespace

// "Mode" → "Skala" and "Winkel", below the three modes: how levels lie on the
// rings, and how the H cut's angles are counted.
void frmHaupt::createScaleMenus()
{
    mnuMode->addSeparator();
    mnuSkala = mnuMode->addMenu(tr("&Skala"));
    mnuSkala->setObjectName(QStringLiteral("mnuSkala"));
    for (const ScaleItem& s : scaleItems) {
        QAction* a = mnuSkala->addAction(tr(s.caption));
        a->setObjectName(QLatin1String(s.name));
        a->setCheckable(true);
        const LevelScale skala = s.skala;
        connect(a, &QAction::triggered, this, [this, skala] {
            commands_->mnuSkala_Click(skala);
            showState();
        });
        mnuSkalen << a;
    }
    mnuWinkel = mnuMode->addMenu(tr("&Winkel"));
    mnuWinkel->setObjectName(QStringLiteral("mnuWinkel"));
    const struct {
        QAction*& item;
        const char* name;
        QString caption;
        Peilung peilung;
    } winkel[] = {{mnuMathematisch, "mnuMathematisch", tr("&mathematisch (φ)"), Peilung::Mathematisch},
                  {mnuKompass, "mnuKompass", tr("&Kompass"), Peilung::Kompass}};
    for (const auto& w : winkel) {
        w.item = mnuWinkel->addAction(w.caption);
        w.item->setObjectName(QLatin1String(w.name));
        w.item->setCheckable(true);
        const Peilung peilung = w.peilung;
        connect(w.item, &QAction::triggered, this, [this, peilung] {
            commands_->mnuWinkel_Click(peilung);
            showState();
        });
    }
    // The model axis that points north, below the two ways of counting.
    mnuWinkel->addSeparator();
    const struct {
        QAction*& item;
        const char* name;
        QString caption;
        NorthAxis norden;
    } norden[] = {{mnuNordenY, "mnuNordenY", tr("Norden = &y-Achse"), NorthAxis::Y},
                  {mnuNordenX, "mnuNordenX", tr("Norden = &x-Achse"), NorthAxis::X}};
    for (const auto& n : norden) {
        n.item = mnuWinkel->addAction(n.caption);
        n.item->setObjectName(QLatin1String(n.name));
        n.item->setCheckable(true);
        const NorthAxis achse = n.norden;
        connect(n.item, &QAction::triggered, this, [this, achse] {
            commands_->mnuNorden_Click(achse);
            showState();
        });
    }
}

bool frmHaupt::showsScale(int k) const { return commands_->view().Skala == scaleItems[k].skala; }
