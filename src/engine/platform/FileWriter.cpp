#include "engine/platform/FileWriter.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <pthread.h>

#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/platform/Files.h"

namespace flonk::FileWriter {

namespace {

struct Job {
    std::string path;
    std::string temporaryPath;
    std::shared_ptr<const Contents> contents;
    std::string failure;
};

struct Failure {
    std::string path;
    std::string line;
};

// The thread and what it shares with the game, under one lock.
class Writer {
public:
    void Add(Job job) {
        std::scoped_lock lock(mutex);
        std::erase_if(queue, [&](const Job& waiting) { return waiting.path == job.path; });
        queue.push_back(std::move(job));
        if (!started) {
            started = true;
            std::thread([this] { Run(); }).detach();
        }
        wake.notify_one();
    }

    std::shared_ptr<const Contents> Pending(const std::string& path) {
        std::scoped_lock lock(mutex);
        for (auto waiting = queue.rbegin(); waiting != queue.rend(); ++waiting)
            if (waiting->path == path)
                return waiting->contents;
        return current && current->path == path ? current->contents : nullptr;
    }

    // Until nothing of the path (or, without one, of any path) is waiting or under way.
    void Settle(const std::string* path, bool drop) {
        std::unique_lock lock(mutex);
        const auto concerns = [path](const Job& job) { return !path || job.path == *path; };
        if (drop)
            std::erase_if(queue, concerns);
        settled.wait(lock, [&] { return std::ranges::none_of(queue, concerns) && !(current && concerns(*current)); });
    }

    std::vector<Failure> TakeFailures() {
        std::scoped_lock lock(mutex);
        return std::exchange(failures, {});
    }

    // The child of a fork has no writer thread, and must not write what its parent was asked to. The old writer's
    // lock is held there, so it is left alone.
    static void FollowForks() {
        pthread_atfork([] { instance->mutex.lock(); }, [] { instance->mutex.unlock(); }, [] { instance = new Writer; });
    }

    static inline Writer* instance = nullptr;

private:
    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return !queue.empty(); });
            current = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            std::optional<Failure> failure;
            try {
                Files::Write(current->path, current->contents->Bytes(), current->temporaryPath);
            } catch (const std::exception& fault) {
                failure = Failure{current->path, current->failure + ": " + fault.what()};
            }
            lock.lock();
            if (failure)
                failures.push_back(std::move(*failure));
            current.reset();
            settled.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable settled;
    std::deque<Job> queue;
    std::optional<Job> current;
    std::vector<Failure> failures;
    bool started = false;
};

// Made on first use and never freed, as its thread may outlive every static.
Writer& TheWriter() {
    static const bool made = [] {
        Writer::instance = new Writer;
        Writer::FollowForks();
        return true;
    }();
    (void)made;
    return *Writer::instance;
}

// Logs the writer's failures, but gives back the last one of the path, if one is given.
std::string ReportFailures(const std::string* path = nullptr) {
    std::string theirs;
    for (Failure& failure : TheWriter().TakeFailures()) {
        if (path && failure.path == *path)
            theirs = std::move(failure.line);
        else
            LogError("{}", failure.line);
    }
    return theirs;
}

const OnReset flushOnStop([] { Flush(); });

} // namespace

void Write(std::string path, std::shared_ptr<const Contents> contents, std::string failure, std::string temporaryPath) {
    ReportFailures();
    TheWriter().Add({std::move(path), std::move(temporaryPath), std::move(contents), std::move(failure)});
}

std::shared_ptr<const Contents> Pending(const std::string& path) {
    return TheWriter().Pending(path);
}

void Settle(const std::string& path, bool drop) {
    TheWriter().Settle(&path, drop);
    ReportFailures();
}

std::string SettleAndTakeFailure(const std::string& path) {
    TheWriter().Settle(&path, false);
    return ReportFailures(&path);
}

void Flush() {
    TheWriter().Settle(nullptr, false);
    ReportFailures();
}

} // namespace flonk::FileWriter
