#include "LineReader.h"

#include <algorithm>

namespace {

constexpr qint64 chunkSize = 64 * 1024;

// find_first_of("\r\n") looks every byte up in the set with memchr; one pass
// comparing both is several times faster on long files.
std::size_t lineEnd(const std::string& buffer, std::size_t from)
{
    const char* const begin = buffer.data();
    const char* const end = begin + buffer.size();
    for (const char* p = begin + from; p < end; ++p)
        if (*p == '\n' || *p == '\r')
            return std::size_t(p - begin);
    return std::string::npos;
}

}  // namespace

LineReader::LineReader(QIODevice& device, std::size_t maxLine, std::uint64_t maxBytes)
    : device_(device), maxLine_(maxLine), maxBytes_(maxBytes)
{
}

bool LineReader::fill()
{
    if (failed_)
        return false;
    if (bytesRead_ >= maxBytes_)
        return true;  // not an end: readLine refuses what lies beyond the budget
    if (pos_ > 0) {
        buffer_.erase(0, pos_);
        pos_ = 0;
    }
    const qint64 want = static_cast<qint64>(std::min<std::uint64_t>(chunkSize, maxBytes_ - bytesRead_));
    const std::size_t old = buffer_.size();
    buffer_.resize(old + static_cast<std::size_t>(want));
    const qint64 got = device_.read(buffer_.data() + old, want);
    if (got < 0)
        failed_ = true;
    buffer_.resize(old + static_cast<std::size_t>(got > 0 ? got : 0));
    bytesRead_ += static_cast<std::uint64_t>(got > 0 ? got : 0);
    return got > 0;
}

// A failed device is not at its end: the next readLine reports the error.
bool LineReader::atEnd()
{
    return pos_ >= buffer_.size() && !fill() && !failed_;
}

LineReader::Status LineReader::readLine(std::string& line)
{
    line.clear();
    std::size_t scanned = 0;  // bytes after pos_ known to hold no line end
    for (;;) {
        const std::size_t eol = lineEnd(buffer_, pos_ + scanned);
        if (eol != std::string::npos) {
            if (eol - pos_ > maxLine_)
                return Status::TooLong;
            line.assign(buffer_, pos_, eol - pos_);
            if (line.find('\0') != std::string::npos)
                return Status::Binary;
            pos_ = eol + 1;
            if (buffer_[eol] == '\r') {
                if (pos_ >= buffer_.size())
                    fill();
                if (pos_ < buffer_.size() && buffer_[pos_] == '\n')
                    ++pos_;
            }
            return Status::Line;
        }
        scanned = buffer_.size() - pos_;
        if (scanned > maxLine_ || bytesRead_ >= maxBytes_)
            return Status::TooLong;
        if (!fill()) {
            if (failed_)
                return Status::Error;
            if (pos_ >= buffer_.size())
                return Status::End;
            line.assign(buffer_, pos_, std::string::npos);
            pos_ = buffer_.size();
            cut_ = true;
            return line.find('\0') != std::string::npos ? Status::Binary : Status::Line;
        }
    }
}
