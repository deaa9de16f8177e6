// Watches a rectangle of an Xvfb screen through its frame-buffer file (Xvfb
// -fbdir DIR writes DIR/Xvfb_screen0 in XWD format and draws straight into it)
// and tells when the rectangle last changed: the moment it came to hold the
// picture it still holds once it has been quiet for a while.
//
//   lobara_fbwatch FBFILE X Y WIDTH HEIGHT [QUIET_MS [MAX_MS]]
//
// Prints "ready" once it has mapped the file and taken the first look, then,
// when the rectangle has not changed for QUIET_MS (500) after its first change
// or MAX_MS (5000) have passed, the wall-clock time of the last change in
// seconds since the epoch (as bash's EPOCHREALTIME) and the number of changes.
// Plain POSIX, no Qt: it must not share anything with what it watches.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

std::uint32_t bigEndian(const unsigned char* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

double now(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Screen {
    const unsigned char* pixels = nullptr;
    long bytesPerLine = 0;
    long bytesPerPixel = 0;
    long width = 0;
    long height = 0;
};

bool openScreen(const char* path, Screen& s)
{
    const int fd = open(path, O_RDONLY);
    struct stat st{};
    if (fd < 0 || fstat(fd, &st) != 0 || st.st_size < 100)
        return false;
    void* map = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (map == MAP_FAILED)
        return false;
    const auto* h = static_cast<const unsigned char*>(map);
    // XWD header: 25 big-endian words, then the colour map of ncolors entries of 12 bytes.
    const long headerSize = bigEndian(h);
    s.width = bigEndian(h + 4 * 4);
    s.height = bigEndian(h + 5 * 4);
    s.bytesPerPixel = bigEndian(h + 11 * 4) / 8;
    s.bytesPerLine = bigEndian(h + 12 * 4);
    const long colours = bigEndian(h + 19 * 4);
    s.pixels = h + headerSize + 12 * colours;
    return s.pixels + s.bytesPerLine * s.height <= h + st.st_size;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::fprintf(stderr, "Aufruf: %s FBFILE X Y BREITE HOEHE [RUHE_MS [MAX_MS]]\n", argv[0]);
        return 2;
    }
    Screen s;
    if (!openScreen(argv[1], s)) {
        std::fprintf(stderr, "%s: kein Xvfb-Bildspeicher\n", argv[1]);
        return 1;
    }
    long x = std::atol(argv[2]), y = std::atol(argv[3]);
    long w = std::atol(argv[4]), h = std::atol(argv[5]);
    const double quiet = (argc > 6 ? std::atof(argv[6]) : 500) / 1000;
    const double limit = (argc > 7 ? std::atof(argv[7]) : 5000) / 1000;
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > s.width || y + h > s.height) {
        std::fprintf(stderr, "Rechteck liegt nicht im Bildschirm\n");
        return 2;
    }
    const size_t row = size_t(w * s.bytesPerPixel);
    std::vector<unsigned char> seen(row * size_t(h));
    auto look = [&](bool keep) {
        bool changed = false;
        for (long r = 0; r < h; ++r) {
            const unsigned char* src = s.pixels + (y + r) * s.bytesPerLine + x * s.bytesPerPixel;
            unsigned char* dst = seen.data() + size_t(r) * row;
            if (std::memcmp(src, dst, row) != 0) {
                changed = true;
                if (keep)
                    std::memcpy(dst, src, row);
            }
        }
        return changed;
    };
    look(true);
    std::printf("ready\n");
    std::fflush(stdout);

    const double start = now(CLOCK_MONOTONIC);
    double lastChange = 0;      // monotonic
    double lastChangeWall = 0;  // what the caller compares with its own clock
    int changes = 0;
    for (;;) {
        if (look(true)) {
            lastChangeWall = now(CLOCK_REALTIME);
            lastChange = now(CLOCK_MONOTONIC);
            ++changes;
        }
        const double t = now(CLOCK_MONOTONIC);
        if ((changes > 0 && t - lastChange >= quiet) || t - start >= limit)
            break;
        usleep(50);
    }
    std::printf("%.6f %d\n", lastChangeWall, changes);
    return changes > 0 ? 0 : 3;
}
