#include "LineReader.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr std::size_t chunkSize = 64 * 1024;

// The first byte from p on below 14, which takes in LF, CR and the zero byte,
// or end. Eight bytes are looked at in one step: a byte below 14 sets its top
// bit in (w - 14 per byte) & ~w, and the lowest such byte is always a true
// one, since only a byte below 14 borrows from the byte above it.
const char* nextLowByte(const char* p, const char* end)
{
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t ones = 0x0101010101010101u;
        constexpr std::uint64_t highs = 0x8080808080808080u;
        for (; end - p >= 8; p += 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            if (const std::uint64_t hit = (w - ones * 14) & ~w & highs)
                return p + std::countr_zero(hit) / 8;
        }
    }
    while (p < end && static_cast<unsigned char>(*p) >= 14)
        ++p;
    return p;
}

// The first LF or CR from p on, or end; zero is set when a zero byte lies before it.
const char* nextLineEnd(const char* p, const char* end, bool& zero)
{
    for (;;) {
        p = nextLowByte(p, end);
        if (p == end || *p == '\n' || *p == '\r')
            return p;
        zero = zero || *p == '\0';
        ++p;
    }
}

}  // namespace

LineReader::LineReader(QIODevice& device, std::size_t maxLine, std::uint64_t end)
    : device_(device), maxLine_(maxLine), end_(end)
{
}

// Reads the next piece behind what the buffer holds; false at the end of the input or on an error.
bool LineReader::readAhead()
{
    if (failed_ || bytesRead_ >= end_)
        return false;
    if (pos_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + pos_, size_ - pos_);
        size_ -= pos_;
        pos_ = 0;
    }
    const std::size_t want = std::size_t(std::min<std::uint64_t>(chunkSize, end_ - bytesRead_));
    if (buffer_.size() < size_ + want)
        buffer_.resize(std::max(size_ + want, 2 * buffer_.size()));
    const qint64 got = device_.read(buffer_.data() + size_, qint64(want));
    if (got < 0)
        failed_ = true;
    if (got <= 0)
        return false;
    size_ += std::size_t(got);
    bytesRead_ += std::uint64_t(got);
    return true;
}

void LineReader::skipLfAfterCr()
{
    if (!afterCr_)
        return;
    if (pos_ < size_ || readAhead()) {
        afterCr_ = false;
        if (buffer_[pos_] == '\n')
            ++pos_;
    }
}

// A failed device is not at its end: the next readLine reports the error.
bool LineReader::atEnd()
{
    skipLfAfterCr();
    return pos_ >= size_ && !readAhead() && !failed_;
}

LineReader::Status LineReader::readLine(std::string_view& line)
{
    line = {};
    skipLfAfterCr();
    std::size_t scanned = 0;  // bytes after pos_ known to hold no line end
    bool zero = false;
    for (;;) {
        const char* const from = buffer_.data() + pos_;
        const char* const eol = nextLineEnd(from + scanned, buffer_.data() + size_, zero);
        const std::size_t length = std::size_t(eol - from);
        if (eol != buffer_.data() + size_) {
            if (length > maxLine_)
                return Status::TooLong;
            if (zero)
                return Status::Binary;
            line = std::string_view(from, length);
            afterCr_ = *eol == '\r';
            pos_ += length + 1;
            return Status::Line;
        }
        scanned = length;
        if (scanned > maxLine_)
            return Status::TooLong;
        if (!readAhead()) {
            if (failed_)
                return Status::Error;
            if (scanned == 0)
                return Status::End;
            cut_ = true;
            if (zero)
                return Status::Binary;
            line = std::string_view(buffer_.data() + pos_, scanned);
            pos_ = size_;
            return Status::Line;
        }
    }
}

LineReader::Status LineReader::readLine(std::string& line)
{
    std::string_view view;
    const Status st = readLine(view);
    line.assign(view);
    return st;
}
