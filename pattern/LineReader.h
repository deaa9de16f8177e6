#pragma once

#include <QIODevice>

#include <string>

// Reads a text device line by line. A line ends at CR LF, LF or CR; the last
// line may lack its end. Lines longer than the limit are refused, so endless or
// binary input never makes a line grow without bound.
class LineReader {
public:
    enum class Status { Line, End, TooLong, Error };

    static constexpr std::size_t defaultMaxLine = 64 * 1024;

    explicit LineReader(QIODevice& device, std::size_t maxLine = defaultMaxLine);

    bool atEnd();
    Status readLine(std::string& line);

private:
    bool fill();

    QIODevice& device_;
    std::size_t maxLine_;
    std::string buffer_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};
