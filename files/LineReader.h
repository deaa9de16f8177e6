#pragma once

#include <QIODevice>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// Reads a text device line by line. A line ends at CR LF, LF or CR; the last
// line may lack its end. Lines longer than the limit are refused, so binary
// input never makes a line grow without bound; a line holding a zero byte is
// refused as well: no text file has one. The input ends where the device ends
// or at `end` bytes, whichever comes first: a file is read up to the size it
// had when it was opened, and what it grows by meanwhile is never read.
class LineReader {
public:
    enum class Status { Line, End, TooLong, Error, Binary };

    static constexpr std::size_t defaultMaxLine = 64 * 1024;
    static constexpr std::uint64_t unbounded = std::numeric_limits<std::uint64_t>::max();

    explicit LineReader(QIODevice& device, std::size_t maxLine = defaultMaxLine, std::uint64_t end = unbounded);

    bool atEnd();
    Status readLine(std::string& line);
    // The line without a copy; it stays valid until the next call on the reader.
    Status readLine(std::string_view& line);
    // True once the input has ended inside a line: the last line had no end.
    bool cut() const { return cut_; }

private:
    bool readAhead();
    void skipLfAfterCr();

    QIODevice& device_;
    std::size_t maxLine_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;   // first byte not yet given out
    std::size_t size_ = 0;  // bytes held in buffer_
    std::uint64_t end_;
    std::uint64_t bytesRead_ = 0;
    bool failed_ = false;
    bool cut_ = false;
    bool afterCr_ = false;  // the last line ended at a CR: an LF right after it belongs to that end
};
