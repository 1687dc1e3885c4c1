/*
 * Runs one job on a kept group of threads, the caller taking part as number 0. run publishes job
 * and context under the mutex, raises generation to wake the workers, does its own share and waits
 * until pending is zero. All this state sits in one Pool, so only one run may be active at a time,
 * and a job must not throw.
 */
#include "ui/DrawThreads.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace drawThreads {
namespace {

constexpr int maxThreads = 64;

int defaultCount() {
    if (const char* v = std::getenv("VEK_DRAW_THREADS")) {
        const int n = std::atoi(v);
        // "abc" or "0" falls through to the core count, and "100" is cut to 64.
        if (n >= 1) return std::min(n, maxThreads);
    }
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
}

// Workers wait for a new generation, run their part, and the last one to
// finish wakes the caller.
struct Pool {
    std::mutex mutex;
    std::condition_variable wake, finished;
    std::vector<std::thread> workers;
    unsigned long generation = 0;
    int pending = 0;
    bool stopping = false;
    void (*job)(void*, int) = nullptr;
    void* context = nullptr;
    int wanted = defaultCount();

    void work(int k, unsigned long seen) {
        std::unique_lock lock(mutex);
        for (;;) {
            // Comparing with seen stops a worker from repeating a job after a spurious wake-up,
            // and lets one that gets going late still find the job.
            wake.wait(lock, [&] { return stopping || generation != seen; });
            if (stopping) return;
            seen = generation;
            auto* j = job;
            void* c = context;
            lock.unlock();
            j(c, k);
            lock.lock();
            if (--pending == 0) finished.notify_one();
        }
    }

    void stop() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& t : workers) t.join();
        workers.clear();
        // Cleared again so that workers of a later start do not leave at once.
        stopping = false;
    }

    void start() {
        workers.reserve(std::size_t(wanted - 1));
        // Each worker starts having seen the current generation.
        for (int k = 1; k < wanted; ++k)
            workers.emplace_back([this, k, g = generation] { work(k, g); });
    }
};

// Never destroyed: drawing may still happen while static objects go.
Pool& pool() {
    static Pool* p = new Pool;
    return *p;
}

}  // namespace

int count() { return pool().wanted; }

void setCount(int n) {
    Pool& p = pool();
    n = std::clamp(n, 1, maxThreads);
    if (n == p.wanted) return;
    p.stop();
    p.wanted = n;
}

void run(void (*job)(void*, int), void* context) {
    Pool& p = pool();
    if (p.wanted <= 1) {
        job(context, 0);
        return;
    }
    // setCount only stops the old workers; the new number is started here.
    if (int(p.workers.size()) != p.wanted - 1) p.start();
    {
        std::lock_guard lock(p.mutex);
        p.job = job;
        p.context = context;
        p.pending = p.wanted - 1;
        ++p.generation;
    }
    p.wake.notify_all();
    job(context, 0);
    std::unique_lock lock(p.mutex);
    p.finished.wait(lock, [&] { return p.pending == 0; });
}

}  // namespace drawThreads
