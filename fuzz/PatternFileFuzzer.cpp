// Arbitrary bytes as a pattern file named *.LOBARA_FUZZ_SUFFIX, loaded as the
// main and as the comparison pattern into stores a user can have: a fresh one,
// one with both patterns loaded, one after an over-ground file.
#include "StoreChecks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Umgebung {
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/lobara-fuzz-XXXXXX")};
    QString pfad = dir.filePath(QStringLiteral("eingabe." LOBARA_FUZZ_SUFFIX));
    std::vector<PatternStore> stores;
};

PatternStore laden(const char* haupt, const char* vergleich)
{
    PatternStore s;
    const QString daten = QStringLiteral(LOBARA_TEST_DATA "/");
    if (haupt && loadMainPattern(s, daten + QLatin1String(haupt)) != LoadError::None)
        std::abort();
    if (vergleich && loadComparisonPattern(s, daten + QLatin1String(vergleich)) != LoadError::None)
        std::abort();
    return s;
}

Umgebung& umgebung()
{
    static Umgebung u = [] {
        Umgebung v;
        v.stores = {PatternStore{}, laden("nec81/yagi3_14_fs361.out", "nec81/dipole14_fs181.plt"),
                    laden("nec81/yagi3_14_gnd.out", nullptr)};
        return v;
    }();
    return u;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Umgebung& u = umgebung();
    QFile f(u.pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    f.close();
    checkRun(u.pfad);
    for (const PatternStore& s : u.stores) {
        loadAndCheck(s, Muster::Haupt, u.pfad);
        loadAndCheck(s, Muster::Vergleich, u.pfad);
    }
    return 0;
}
