#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

// Every job on the calling thread, in order.
template <typename MakeWorker, typename Done>
void runOneAfterAnother(qsizetype count, MakeWorker& makeWorker, Done& done)
{
    auto worker = makeWorker();
    for (qsizetype i = 0; i < count; ++i) {
        auto result = worker(i);
        done(i, result);
    }
}

// Runs the jobs 0 to count-1 on a number of threads and hands their results
// to done on the calling thread in the order of the jobs, each as soon as it
// and every job before it are done. At most a few jobs a thread run ahead of
// the oldest one not yet handed on, so the results held stay few, however
// many jobs there are. Each thread has a worker of its own, made on that
// thread by makeWorker; worker(index) does one job. With one thread every job
// runs on the calling thread, and so does every job when the system gives
// no thread at all; fewer threads than asked for do the same work.
template <typename MakeWorker, typename Done>
void runInOrder(qsizetype count, int threads, MakeWorker makeWorker, Done done)
{
    if (threads <= 1 || count <= 1) {
        runOneAfterAnother(count, makeWorker, done);
        return;
    }
    using Result = decltype(makeWorker()(qsizetype(0)));
    const qsizetype window = qsizetype(threads) * 4;
    std::vector<std::optional<Result>> held(static_cast<std::size_t>(window));
    std::mutex mutex;
    std::condition_variable resultIn, roomFree;
    qsizetype taken = 0;   // jobs a worker has begun
    qsizetype handed = 0;  // results given to done

    const auto work = [&] {
        auto worker = makeWorker();
        for (;;) {
            qsizetype index = 0;
            {
                std::unique_lock lock(mutex);
                roomFree.wait(lock, [&] { return taken >= count || taken < handed + window; });
                if (taken >= count)
                    return;
                index = taken++;
            }
            if (index == count - 1)
                roomFree.notify_all();  // the others wait for no more jobs
            auto result = worker(index);
            {
                const std::lock_guard lock(mutex);
                held[std::size_t(index % window)].emplace(std::move(result));
            }
            resultIn.notify_one();
        }
    };
    std::vector<std::jthread> pool;
    const int started = int(std::min<qsizetype>(threads, count));
    pool.reserve(std::size_t(started));
    try {
        for (int t = 0; t < started; ++t)
            pool.emplace_back(work);
    } catch (const std::system_error&) {  // out of threads or memory for their stacks
        if (pool.empty()) {
            runOneAfterAnother(count, makeWorker, done);
            return;
        }
    }

    for (qsizetype i = 0; i < count; ++i) {
        std::optional<Result> result;
        {
            std::unique_lock lock(mutex);
            std::optional<Result>& slot = held[std::size_t(i % window)];
            resultIn.wait(lock, [&] { return slot.has_value(); });
            result.swap(slot);
            ++handed;
        }
        roomFree.notify_one();  // one job more may start
        done(i, *result);
    }
}
