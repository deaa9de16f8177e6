// Arbitrary bytes opened in the real main window as a listing and as a plot
// file, over a loaded pattern, then drawn in every view and as comparison. A
// rejected file must leave the diagram and the store as they were.
#include "StoreChecks.h"

#include "Canvas.h"
#include "MainCommands.h"
#include "MessageBox.h"
#include "ScriptedDialogs.h"
#include "frmHaupt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct Umgebung {
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/lobara-fuzz-XXXXXX")};
    int meldungen = 0;
};

Umgebung* umgebung = nullptr;

[[noreturn]] void broken(const char* what)
{
    std::fprintf(stderr, "open command check failed: %s\n", what);
    std::abort();
}

// Runs an open command whose dialog answers pfad.
void oeffnen(MainCommands& c, void (MainCommands::*befehl)(), const QString& pfad)
{
    static_cast<ScriptedDialogs&>(c.dialog().backend()).answers = {pfad};
    umgebung->meldungen = 0;
    (c.*befehl)();
}

// The store after a command that drew, with what drawing writes (centre, spoke
// angle, beamwidths) taken back, so the load itself can be checked.
PatternStore ohneZeichnung(PatternStore s, const PatternStore& vorher)
{
    s.MitteX = vorher.MitteX;
    s.MitteY = vorher.MitteY;
    s.Speichenwinkel = vorher.Speichenwinkel;
    s.BreiteH = vorher.BreiteH;
    s.BreiteV = vorher.BreiteV;
    s.Radius = vorher.Radius;
    return s;
}

void probiere(const QString& pfad)
{
    frmHaupt w;
    MainCommands& c = w.commands();
    scriptDialogs(c.dialog());
    oeffnen(c, &MainCommands::mnuDateiOeffnen_Click, QStringLiteral(LOBARA_TEST_DATA "/nec81/yagi3_14_fs361.out"));
    if (umgebung->meldungen != 0)
        broken("the fixture did not load");

    const QImage bild = c.canvas().snapshot();
    const PatternStore vorher = c.store();
    oeffnen(c, &MainCommands::mnuDateiOeffnen_Click, pfad);
    if (umgebung->meldungen != 0) {
        checkRejected(vorher, c.store(), "the open command");
        if (c.canvas().snapshot() != bild)
            broken("a rejected file changed the diagram");
    } else {
        checkLoaded(vorher, ohneZeichnung(c.store(), vorher), Muster::Haupt, pfad);
    }
    for (auto befehl : {&MainCommands::mnuPolar_v_Click, &MainCommands::mnuKartesisch_Click,
                        &MainCommands::mnuHV_Click, &MainCommands::mnuvertikal_Click,
                        &MainCommands::mnuHorizontal_Click, &MainCommands::mnudBi_Click, &MainCommands::mnudBD_Click,
                        &MainCommands::mnuPolar_z_Click, &MainCommands::mnuHV_Click})
        (c.*befehl)();

    const PatternStore mitMuster = c.store();
    oeffnen(c, &MainCommands::mnuDateiVergleichen_Click, pfad);
    if (umgebung->meldungen != 0)
        checkRejected(mitMuster, c.store(), "the comparison open command");
    else
        checkLoaded(mitMuster, ohneZeichnung(c.store(), mitMuster), Muster::Vergleich, pfad);
    c.mnuVergleichen_Click();
    c.mnuKartesisch_Click();
    c.mnuVergleichen_Click();
    c.mnuvergleichloeschen_Click();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_open_command";
    static char* argv[] = {name, nullptr};
    // Never torn down: libFuzzer ends in exit(), after the main thread's
    // thread-local data is gone, and the application's destructor needs it.
    static QApplication* app = new QApplication(argc, argv);
    Q_UNUSED(app);
    umgebung = new Umgebung;
    setMessageHandler([](const QString&) { ++umgebung->meldungen; });
    // A question (open the Frequenzgang window?) is answered No: nothing may wait for a user.
    setQuestionHandler([](const QString&) { return ++umgebung->meldungen, false; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const char* endung : {"eingabe.out", "eingabe.plt"}) {
        const QString pfad = umgebung->dir.filePath(QLatin1String(endung));
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            std::abort();
        f.close();
        probiere(pfad);
    }
    return 0;
}
