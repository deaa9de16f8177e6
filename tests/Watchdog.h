#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QThread>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, a thread of its own waits ms and then frees whatever blocks
// on the FIFO (in open, read or write) by opening it at both ends, draining
// and closing it, until the watchdog is destroyed; so a call that blocks
// returns, and a regression fails its test instead of hanging it. fired()
// tells whether it had to. The call itself runs where it always runs, on the
// window's thread too.
class FifoWatchdog {
public:
    explicit FifoWatchdog(const QString& fifo, int ms = 5000)
        : fifo_(QFile::encodeName(fifo)), guard_([this, ms] { watch(ms); })
    {
    }
    ~FifoWatchdog()
    {
        done_.set_value();
        guard_.join();
    }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;
    bool fired() const { return fired_; }

private:
    void watch(int ms)
    {
        std::future<void> done = done_.get_future();
        if (done.wait_for(std::chrono::milliseconds(ms)) == std::future_status::ready)
            return;
        fired_ = true;
        struct stat st {};
        if (::stat(fifo_.constData(), &st) != 0 || !S_ISFIFO(st.st_mode))
            return;
        do {
            const int fd = ::open(fifo_.constData(), O_RDWR | O_NONBLOCK);
            char sink[4096];
            while (fd >= 0 && ::read(fd, sink, sizeof sink) > 0) {
            }
            if (fd >= 0)
                ::close(fd);
        } while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready);
    }

    QByteArray fifo_;
    std::promise<void> done_;
    std::atomic<bool> fired_{false};
    std::thread guard_;
};

// Runs call and tells whether it came back by itself within ms.
inline bool returnsWithin(const std::function<void()>& call, const QString& fifo, int ms = 5000)
{
    const FifoWatchdog watchdog(fifo, ms);
    call();
    return !watchdog.fired();
}

// Whether a FIFO is open for reading anywhere (or someone waits to read it).
inline bool fifoHasReader(const QString& fifo)
{
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// Whether the main thread of a process waits for events: its event loop runs.
inline bool waitsForEvents(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/syscall").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    bool ok = false;
    const long call = f.readLine().split(' ').value(0).toLong(&ok);
    if (!ok)
        return false;
#ifdef SYS_poll
    if (call == SYS_poll)
        return true;
#endif
    return call == SYS_ppoll || call == SYS_pselect6;
}

// Polls until the process waits in its event loop, at most ms; false when it
// never got there (it blocks elsewhere, or ended).
inline bool reachesEventLoop(const QProcess& process, int ms = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (process.state() != QProcess::Running)
            return false;
        if (waitsForEvents(process.processId()))
            return true;
        QThread::msleep(20);
    }
    return false;
}
