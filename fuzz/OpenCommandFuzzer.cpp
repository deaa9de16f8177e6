// Arbitrary bytes opened in the real main window as a listing and as a plot
// file, over a loaded pattern, then drawn in every view and as comparison. A
// rejected file must leave the diagram and the store as they were.
#include "StoreChecks.h"

#include "Canvas.h"
#include "CommonDialog.h"
#include "MessageBox.h"
#include "frmHaupt.h"

#include <QAction>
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

class ScriptedDialogs : public DialogBackend {
public:
    explicit ScriptedDialogs(const QString& next) : next_(next) {}
    QString open(DialogProperties&) override { return next_; }
    QString save(DialogProperties&) override { return {}; }
    bool printer(DialogProperties&, QPrinter&) override { return false; }

private:
    const QString& next_;
};

struct Umgebung {
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/lobara-fuzz-XXXXXX")};
    QString gewaehlt;
    int meldungen = 0;
};

Umgebung* umgebung = nullptr;

[[noreturn]] void broken(const char* what)
{
    std::fprintf(stderr, "open command check failed: %s\n", what);
    std::abort();
}

void oeffnen(QAction* befehl, const QString& pfad)
{
    umgebung->gewaehlt = pfad;
    umgebung->meldungen = 0;
    befehl->trigger();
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
    w.cdlAllgemein.setBackend(std::make_unique<ScriptedDialogs>(umgebung->gewaehlt));
    oeffnen(w.mnuDateiÖffnen, QStringLiteral(LOBARA_TEST_DATA "/nec81/yagi3_14_fs361.out"));
    if (umgebung->meldungen != 0)
        broken("the fixture did not load");

    const QImage bild = w.PicDiagramm->snapshot();
    const PatternStore vorher = w.store();
    oeffnen(w.mnuDateiÖffnen, pfad);
    if (umgebung->meldungen != 0) {
        checkRejected(vorher, w.store(), "the open command");
        if (w.PicDiagramm->snapshot() != bild)
            broken("a rejected file changed the diagram");
    } else {
        checkLoaded(vorher, ohneZeichnung(w.store(), vorher), Muster::Haupt, pfad);
    }
    for (QAction* a : {w.mnuPolar_v, w.mnuKartesisch, w.mnuHV, w.mnuvertikal, w.mnuHorizontal, w.mnudBi, w.mnudBD,
                       w.mnuPolar_z, w.mnuHV})
        a->trigger();

    const PatternStore mitMuster = w.store();
    oeffnen(w.mnuDateiVergleichen, pfad);
    if (umgebung->meldungen != 0)
        checkRejected(mitMuster, w.store(), "the comparison open command");
    else
        checkLoaded(mitMuster, ohneZeichnung(w.store(), mitMuster), Muster::Vergleich, pfad);
    w.mnuVergleichen->trigger();
    w.mnuKartesisch->trigger();
    w.mnuVergleichen->trigger();
    w.mnuvergleichlöschen->trigger();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_open_command";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    umgebung = new Umgebung;
    setMessageHandler([](const QString&) { ++umgebung->meldungen; });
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
