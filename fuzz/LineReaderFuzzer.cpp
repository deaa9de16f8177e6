// The line reader against a plain model of it, over a device that hands out
// its bytes in small pieces (and may stop with an error, or be read only up
// to a size as a file that grows is), so every buffer boundary is crossed.
#include "LineReader.h"

#include <QIODevice>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

class Trickle : public QIODevice {
public:
    Trickle(std::string_view bytes, std::uint8_t seed, std::size_t failAt)
        : bytes_(bytes), state_(seed | 1u), failAt_(failAt)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    std::size_t delivered() const { return pos_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (pos_ >= failAt_)
            return -1;
        state_ = state_ * 1103515245u + 12345u;
        std::size_t n = std::min<std::size_t>({std::size_t(maxSize), 1 + (state_ >> 16) % 7,
                                               std::min(bytes_.size(), failAt_) - pos_});
        std::memcpy(data, bytes_.data() + pos_, n);
        pos_ += n;
        return qint64(n);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::string_view bytes_;
    std::uint32_t state_;
    std::size_t failAt_;
    std::size_t pos_ = 0;
};

struct Result {
    LineReader::Status status;
    std::string line;
    bool operator==(const Result&) const = default;
};

// What the reader must give: every line that ends within the visible bytes,
// then End at their end (the last line may lack its own), TooLong at a long
// line, Error where the device failed, Binary at a line with a zero byte.
std::vector<Result> model(std::string_view bytes, std::size_t maxLine, std::size_t visible, bool fails)
{
    using S = LineReader::Status;
    std::vector<Result> out;
    const std::string_view seen = bytes.substr(0, visible);
    std::size_t pos = 0;
    for (;;) {
        const std::size_t eol = seen.find_first_of("\r\n", pos);
        if (eol == std::string_view::npos) {
            const std::string_view rest = seen.substr(pos);
            if (rest.size() > maxLine)
                out.push_back({S::TooLong, {}});
            else if (fails)
                out.push_back({S::Error, {}});
            else if (rest.empty())
                out.push_back({S::End, {}});
            else if (rest.find('\0') != std::string_view::npos)
                out.push_back({S::Binary, {}});
            else
                out.insert(out.end(), {{S::Line, std::string(rest)}, {S::End, {}}});
            return out;
        }
        const std::string_view line = seen.substr(pos, eol - pos);
        if (line.size() > maxLine) {
            out.push_back({S::TooLong, {}});
            return out;
        }
        if (line.find('\0') != std::string_view::npos) {
            out.push_back({S::Binary, {}});
            return out;
        }
        out.push_back({S::Line, std::string(line)});
        pos = eol + 1;
        if (seen[eol] == '\r' && pos < seen.size() && seen[pos] == '\n')
            ++pos;
    }
}

}  // namespace

// Bytes 0..2 choose the line limit, how the device splits its bytes and whether
// it fails or a size ends the input; the rest is the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::size_t maxLine = 1 + data[0] % 64;
    const std::uint8_t seed = data[1];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 3), size - 3);
    const int mode = data[2] % 3;  // 0 plain, 1 device fails, 2 read up to a size
    const std::size_t cut = bytes.empty() ? 0 : (std::size_t(data[2]) * 7919) % (bytes.size() + 1);
    const std::size_t failAt = mode == 1 ? cut : SIZE_MAX;
    const std::uint64_t end = mode == 2 ? cut : LineReader::unbounded;

    Trickle device(bytes, seed, failAt);
    LineReader reader(device, maxLine, end);
    std::vector<Result> got;
    for (;;) {
        Result r{LineReader::Status::End, {}};
        r.status = reader.readLine(r.line);
        if (r.status != LineReader::Status::Line)
            r.line.clear();
        got.push_back(r);
        if (r.status != LineReader::Status::Line)
            break;
        if (got.size() > bytes.size() + 1) {
            std::fprintf(stderr, "more lines than bytes\n");
            std::abort();
        }
    }
    if (mode == 2 && device.delivered() > cut) {
        std::fprintf(stderr, "read %zu bytes past the size %zu\n", device.delivered() - cut, cut);
        std::abort();
    }
    const std::size_t visible = std::min(mode == 1 ? failAt : mode == 2 ? cut : SIZE_MAX, bytes.size());
    const std::vector<Result> want = model(bytes, maxLine, visible, mode == 1);
    if (got != want) {
        std::size_t i = 0;
        while (i < got.size() && i < want.size() && got[i] == want[i])
            ++i;
        std::fprintf(stderr, "line reader differs from its model at line %zu (limit %zu, mode %d, cut %zu):\n", i,
                     maxLine, mode, cut);
        for (const std::vector<Result>* r : {&std::as_const(got), &want})
            if (i < r->size())
                std::fprintf(stderr, "  status %d, \"%s\"\n", int((*r)[i].status), (*r)[i].line.c_str());
        std::abort();
    }
    return 0;
}
