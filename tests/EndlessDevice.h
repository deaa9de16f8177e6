#pragma once

#include <QIODevice>

#include <algorithm>
#include <cstring>

// A device that never ends, as a pipe or a special file can be: it gives its
// head once, then its unit over and over, and counts what it gave.
class EndlessDevice : public QIODevice {
public:
    EndlessDevice(QByteArray head, QByteArray unit) : head_(std::move(head)), unit_(std::move(unit))
    {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    qint64 delivered() const { return delivered_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        qint64 done = 0;
        while (done < maxSize) {
            const bool inHead = delivered_ < head_.size();
            const QByteArray& from = inHead ? head_ : unit_;
            const qint64 at = inHead ? delivered_ : (delivered_ - head_.size()) % unit_.size();
            const qint64 n = std::min(maxSize - done, from.size() - at);
            std::memcpy(data + done, from.constData() + at, size_t(n));
            done += n;
            delivered_ += n;
        }
        return done;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray head_;
    QByteArray unit_;
    qint64 delivered_ = 0;
};
