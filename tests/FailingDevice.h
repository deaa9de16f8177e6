#pragma once

#include <QIODevice>

#include <cstring>

// A device that delivers its text and then fails, as a disk does on a bad sector.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(QByteArray text) : text_(std::move(text)) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (pos_ >= text_.size())
            return -1;
        const qint64 n = qMin<qint64>(maxSize, text_.size() - pos_);
        memcpy(data, text_.constData() + pos_, static_cast<size_t>(n));
        pos_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray text_;
    qint64 pos_ = 0;
};
