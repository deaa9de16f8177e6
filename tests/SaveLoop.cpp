// Saves two patterns in turn onto one target until it is killed: the test
// that kills it at random moments checks what a killed save leaves behind.
#include "PatternExport.h"
#include "PatternFile.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    PatternStore a;
    PatternStore b;
    if (loadMainPattern(a, QString::fromLocal8Bit(argv[2])) != LoadError::None
        || loadMainPattern(b, QString::fromLocal8Bit(argv[3])) != LoadError::None)
        return 2;
    const QString target = QString::fromLocal8Bit(argv[1]);
    std::puts("saving");
    std::fflush(stdout);
    for (unsigned n = 0;; ++n)
        if (!savePattern(n % 2 ? b : a, target))
            return 1;
}
