// Any bytes as a file name: they come back exactly from the text the program
// keeps, valid UTF-8 reads as Qt reads it, and what is shown holds no lone
// surrogate.
#include "FileNameBytes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = nameFromBytes(bytes);
    auto broken = [](const char* what) {
        std::fprintf(stderr, "file name: %s\n", what);
        std::abort();
    };
    if (nameToBytes(name) != bytes)
        broken("the bytes do not come back");
    const QString utf8 = QString::fromUtf8(bytes);
    if (utf8.toUtf8() == bytes && name != utf8)
        broken("valid UTF-8 reads otherwise than Qt reads it");
    const QString shown = nameForDisplay(name);
    for (qsizetype at = 0; at < shown.size(); ++at) {
        const QChar c = shown[at];
        const bool paired = c.isHighSurrogate() ? at + 1 < shown.size() && shown[at + 1].isLowSurrogate()
                                                : !c.isLowSurrogate() || (at > 0 && shown[at - 1].isHighSurrogate());
        if (!paired)
            broken("a lone surrogate is shown");
    }
    return 0;
}
