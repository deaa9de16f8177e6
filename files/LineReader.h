#pragma once

#include <QIODevice>

#include <cstdint>
#include <string>

// Reads a text device line by line. A line ends at CR LF, LF or CR; the last
// line may lack its end. Lines longer than the limit are refused, and so is
// every line once more than the budget of bytes has been read, so endless or
// binary input never makes a line grow without bound or a read go on forever.
// A line holding a zero byte is refused as well: no text file has one.
class LineReader {
public:
    enum class Status { Line, End, TooLong, Error, Binary };

    static constexpr std::size_t defaultMaxLine = 64 * 1024;
    static constexpr std::uint64_t defaultMaxBytes = 64 * 1024 * 1024;

    explicit LineReader(QIODevice& device, std::size_t maxLine = defaultMaxLine,
                        std::uint64_t maxBytes = defaultMaxBytes);

    bool atEnd();
    Status readLine(std::string& line);
    // True once the input has ended inside a line: the last line had no end.
    bool cut() const { return cut_; }

private:
    bool fill();

    QIODevice& device_;
    std::size_t maxLine_;
    std::string buffer_;
    std::size_t pos_ = 0;
    std::uint64_t maxBytes_;
    std::uint64_t bytesRead_ = 0;
    bool failed_ = false;
    bool cut_ = false;
};
