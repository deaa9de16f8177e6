// Builds the controls, labels and menus of the main window at their places.
#include "frmHaupt.h"

#include "Canvas.h"
#include "MainCommands.h"
#include "CanvasLabel.h"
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

const QRgb blau = qRgb(0, 0, 255);
const QRgb dunkelblau = qRgb(0, 0, 192);
const QRgb gruen = qRgb(0, 128, 0);
const QRgb schwarz = qRgb(0, 0, 0);

CanvasLabel* label(QWidget* surface, const QString& caption, QRgb colour, int left, int top)
{
    auto* l = new CanvasLabel(surface, caption, colour);
    l->move(left, top);
    return l;
}

void bold(CanvasLabel* l)
{
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setFontSize(9.75);
}

void fixedSize(CanvasLabel* l, int w, int h, Qt::Alignment align)
{
    l->setAutoSize(false);
    l->resize(w, h);
    l->setAlignment(align | Qt::AlignTop);
}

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

void frmHaupt::createLabels()
{
    QWidget* s = PicDiagramm->surface();
    static const char* const wi[] = {"0°", "45°", "90°", "135°", "180°", "225°",
                                     "270°", "315°", "-45°", "-90°", "-135°", "-180°"};
    for (int i = 0; i < 12; ++i)
        labels.LabelWI[i] = label(s, QString::fromUtf8(wi[i]), blau, 0, 0);
    for (int i = 0; i < 5; ++i)
        labels.LabelWI2[i] = label(s, QString::fromUtf8(wi[i]), blau, 0, 0);
    static const char* const db[] = {"0", "-5", "-10", "-15", "-20", "-25", "-30", "-35"};
    for (int i = 0; i < 8; ++i)
        labels.LabelDB[i] = label(s, QString::fromLatin1(db[i]), dunkelblau, 0, 0);

    auto pegel = [&](const char* caption) {
        // On the caption-text colour of the classic desktop, which is white.
        CanvasLabel* l = label(s, QString::fromLatin1(caption), blau, 0, 0);
        l->setFontSize(9.75);
        return l;
    };
    labels.LabelM3 = pegel("-3");
    labels.LabelM10 = pegel("-10");
    labels.LabelM16 = pegel("-16");
    labels.LabelM25 = pegel("-25");

    labels.LabelDatei = label(s, {}, schwarz, 0, 0);
    bold(labels.LabelDatei);
    labels.LabelGewinn = label(s, {}, schwarz, 0, 0);
    bold(labels.LabelGewinn);
    labels.LabelGewinn->setAnchor(CanvasLabel::Anchor::Right, 529);
    // In the shipped font the captions fit their design sizes; a longer
    // comparison file name is cut at the label's edge.
    labels.LabelDateiVergleich = label(s, {}, gruen, 0, 16);
    fixedSize(labels.LabelDateiVergleich, 121, 17, Qt::AlignLeft);
    labels.LabelGewinnvergleich = label(s, {}, gruen, 0, 16);
    labels.LabelGewinnvergleich->setAnchor(CanvasLabel::Anchor::Right, 529);
    labels.Label_3DB_H = label(s, {}, qRgb(0, 0, 128), 0, 400);
    labels.Label_3dB_V = label(s, {}, qRgb(128, 0, 0), 400, 400);
    fixedSize(labels.Label_3dB_V, 134, 13, Qt::AlignRight);
    labels.Label_Beschriftung = label(s, {}, schwarz, 120, 400);
    fixedSize(labels.Label_Beschriftung, 289, 17, Qt::AlignHCenter);

    const struct {
        CanvasLabel* l;
        const char* name;
    } named[] = {{labels.LabelM3, "LabelM3"},
                 {labels.LabelM10, "LabelM10"},
                 {labels.LabelM16, "LabelM16"},
                 {labels.LabelM25, "LabelM25"},
                 {labels.LabelDatei, "LabelDatei"},
                 {labels.LabelGewinn, "LabelGewinn"},
                 {labels.LabelDateiVergleich, "LabelDateiVergleich"},
                 {labels.LabelGewinnvergleich, "LabelGewinnvergleich"},
                 {labels.Label_3DB_H, "Label_3DB_H"},
                 {labels.Label_3dB_V, "Label_3dB_V"},
                 {labels.Label_Beschriftung, "Label_Beschriftung"}};
    for (const auto& n : named)
        n.l->setObjectName(QString::fromLatin1(n.name));
    for (int i = 0; i < 12; ++i)
        labels.LabelWI[i]->setObjectName(QStringLiteral("LabelWI_%1").arg(i));
    for (int i = 0; i < 5; ++i)
        labels.LabelWI2[i]->setObjectName(QStringLiteral("LabelWI2_%1").arg(i));
    for (int i = 0; i < 8; ++i)
        labels.LabelDB[i]->setObjectName(QStringLiteral("LabelDB_%1").arg(i));
}

void frmHaupt::createActions()
{
    auto item = [this](const QString& name, const QString& caption, bool checkable = false) {
        auto* a = new QAction(caption, this);
        a->setObjectName(name);
        a->setCheckable(checkable);
        return a;
    };
    mnuDateiOeffnen = item(QStringLiteral("mnuDateiÖffnen"), QStringLiteral("Datei öffnen"));
    mnuDateiOeffnen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuDateiSpeichern = item(QStringLiteral("mnuDateiSpeichern"), QStringLiteral("Datei speichern"));
    mnuDateiSpeichern->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    nmuDrucken = item(QStringLiteral("nmuDrucken"), QStringLiteral("Diagramm drucken"));
    nmuDrucken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuEnde = item(QStringLiteral("mnuEnde"), QStringLiteral("Ende"));
    mnuEnde->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));

    mnuPolar_z = item(QStringLiteral("mnuPolar_z"), QStringLiteral("Polar zentriert"), true);
    mnuPolar_v = item(QStringLiteral("mnuPolar_v"), QStringLiteral("Polar versetzt"), true);
    mnuKartesisch = item(QStringLiteral("mnuKartesisch"), QStringLiteral("Kartesisch"), true);

    mnuHorizontal = item(QStringLiteral("mnuHorizontal"), QStringLiteral("horizontal"), true);
    mnuvertikal = item(QStringLiteral("mnuvertikal"), QStringLiteral("vertikal"), true);
    mnuHV = item(QStringLiteral("mnuHV"), QStringLiteral("H + V"), true);

    mnuDateiVergleichen = item(QStringLiteral("mnuDateiVergleichen"), QStringLiteral("Datei öffnen"));
    mnuVergleichen = item(QStringLiteral("mnuVergleichen"), QStringLiteral("vergleichen"));
    mnuvergleichloeschen = item(QStringLiteral("mnuvergleichlöschen"), QStringLiteral("löschen"));

    mnudBi = item(QStringLiteral("mnudBi"), QStringLiteral("dBi"), true);
    mnudBD = item(QStringLiteral("mnudBD"), QStringLiteral("dBd"), true);

    // Keys of the window, not items of a menu: they step through the frequencies.
    mnuNaechsteFrequenz = item(QStringLiteral("mnuNaechsteFrequenz"), QStringLiteral("nächste Frequenz"));
    mnuNaechsteFrequenz->setShortcut(QKeySequence(Qt::Key_PageDown));
    mnuVorigeFrequenz = item(QStringLiteral("mnuVorigeFrequenz"), QStringLiteral("vorige Frequenz"));
    mnuVorigeFrequenz->setShortcut(QKeySequence(Qt::Key_PageUp));
    addAction(mnuNaechsteFrequenz);
    addAction(mnuVorigeFrequenz);

    mnuBeschiftung = item(QStringLiteral("mnuBeschiftung"), QStringLiteral("Beschriftung"));
    mnuSichtbar = item(QStringLiteral("mnuSichtbar"), QStringLiteral("Sichtbar"), true);
    mnuUnsichtbar = item(QStringLiteral("mnuUnsichtbar"), QStringLiteral("Unsichtbar"), true);

    mnuHilfe = item(QStringLiteral("mnuHilfe"), QStringLiteral("Hilfe"));
    mnuAutor = item(QStringLiteral("mnuAutor"), QStringLiteral("Autor"));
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
    mnuDatei = menu(QStringLiteral("mnuDatei"), QStringLiteral("&Datei"),
                    {mnuDateiOeffnen, mnuDateiSpeichern, nmuDrucken, mnuEnde});
    mnuMode = menu(QStringLiteral("mnuMode"), QStringLiteral("&Mode"), {mnuPolar_z, mnuPolar_v, mnuKartesisch});
    mnuEbene = menu(QStringLiteral("mnuEbene"), QStringLiteral("&Ebene"), {mnuHorizontal, mnuvertikal, mnuHV});
    mnuDvergleich = menu(QStringLiteral("mnuDvergleich"), QStringLiteral("&Vergleichen"),
                         {mnuDateiVergleichen, mnuVergleichen, mnuvergleichloeschen});
    mnuEinheit = menu(QStringLiteral("mnuEinheit"), QStringLiteral("&Einheit"), {mnudBi, mnudBD});
    // Its items are the frequencies of the file shown (showFrequencies).
    mnuFrequenz = menu(QStringLiteral("mnuFrequenz"), QStringLiteral("&Frequenz"), {});
    mnuFrequenz->menuAction()->setVisible(false);
    mnuExtras = menu(QStringLiteral("mnuExtras"), QStringLiteral("&Extras"),
                     {mnuBeschiftung, mnuSichtbar, mnuUnsichtbar});
    mnuFrageZ = menu(QStringLiteral("mnuFrageZ"), QStringLiteral("&?"), {mnuHilfe, mnuAutor});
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
    };
    // A checkable item toggles itself on a click; showState() puts back what the command decided.
    for (const auto& w : wiring) {
        auto command = w.command;
        connect(w.item, &QAction::triggered, this, [this, command] {
            ((*commands_).*command)();
            showState();
        });
    }
    connect(PicDiagramm, &Canvas::mouseMoved, this,
            [this](float x, float y) { commands_->PicDiagramm_MouseMove(x, y); });
}
