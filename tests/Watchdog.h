#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QThread>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

// Runs call on a thread of its own and waits for it at most ms. A call stuck
// on the FIFO (in open, read or write) is freed by opening the FIFO at both
// ends and closing it again, so a regression fails the test instead of
// hanging it. Returns whether the call came back in time by itself.
inline bool returnsWithin(const std::function<void()>& call, const QString& fifo, int ms = 5000)
{
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread worker([&] {
        call();
        done.set_value();
    });
    const bool inTime = finished.wait_for(std::chrono::milliseconds(ms)) == std::future_status::ready;
    while (finished.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
        char sink[4096];
        while (fd >= 0 && ::read(fd, sink, sizeof sink) > 0) {
        }
        if (fd >= 0)
            ::close(fd);
    }
    worker.join();
    return inTime;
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
