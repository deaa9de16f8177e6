// Arbitrary bytes as a GIF for the about window's frame loader: it must end,
// keep element 0 and keep LetztesBild in step with the elements.
#include "AnimGifLaden.h"
#include "ImageArray.h"

#include "MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct Umgebung {
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/lobara-fuzz-XXXXXX")};
    QLabel erstes;
    ImageArray bilder{&erstes};
};

Umgebung* umgebung = nullptr;

[[noreturn]] void broken(const char* what)
{
    std::fprintf(stderr, "GIF loader check failed: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_gif_frames";
    static char* argv[] = {name, nullptr};
    // Never torn down: libFuzzer ends in exit(), after the main thread's
    // thread-local data is gone, and the application's destructor needs it.
    static QApplication* app = new QApplication(argc, argv);
    Q_UNUSED(app);
    umgebung = new Umgebung;
    QDir::setCurrent(umgebung->dir.path());
    setMessageHandler([](const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString pfad = umgebung->dir.filePath(QStringLiteral("eingabe.gif"));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    f.close();
    const std::int32_t vorher = LetztesBild;
    const bool geladen = AnimGifLaden(pfad, umgebung->bilder);
    if (umgebung->bilder.count() < 1 || umgebung->bilder.element(0) != &umgebung->erstes)
        broken("element 0 is gone");
    if (geladen && LetztesBild != umgebung->bilder.count() - 1)
        broken("LetztesBild does not name the last element");
    if (!geladen && LetztesBild != vorher)
        broken("a failed load changed LetztesBild");
    return 0;
}
