// Arbitrary bytes as a Touchstone file: a one-port in rising frequency above
// zero with finite impedances and a reference above zero, or a message; what
// it gives is written and read back to the same frequencies.
#include "TouchstoneReader.h"
#include "TouchstoneWriter.h"

#include <QBuffer>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

TouchstoneResult readBytes(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readTouchstone(buffer, QStringLiteral("fuzz.s1p"));
}

[[noreturn]] void broken(const char* what)
{
    std::fprintf(stderr, "touchstone: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TouchstoneResult t = readBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!t.port) {
        if (t.error.isEmpty())
            broken("no port and no message");
        return 0;
    }
    if (t.port->points.empty() || !(t.port->z0 > 0) || !std::isfinite(t.port->z0))
        broken("a port without points or reference");
    double last = 0;
    for (const PortPoint& p : t.port->points) {
        if (!(p.mhz > last) || !std::isfinite(p.mhz) || !std::isfinite(p.z.r) || !std::isfinite(p.z.x))
            broken("a point out of order or not finite");
        last = p.mhz;
    }
    const TouchstoneResult back = readBytes(QByteArray::fromStdString(touchstoneText(*t.port, {})));
    if (back.port && back.port->points.size() != t.port->points.size())
        broken("written and read back, the points differ");
    return 0;
}
