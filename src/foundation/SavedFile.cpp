#include "foundation/SavedFile.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <pthread.h>

#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/data/StringEnvelope.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "foundation/Utils.h"

namespace flonk {
namespace {

struct Failure {
    std::string path;
    std::string what;
};

struct Job {
    std::string path;
    std::string temporaryPath;
    std::string json;
    std::string password;
};

// The writer thread and what it shares with the game. Only the writer touches the disk for a save;
// it never logs, as the log belongs to the main thread, so it hands its failures back instead.
class Writer {
public:
    void Add(Job write) {
        std::scoped_lock lock(mutex);
        std::erase_if(queue, [&](const Job& waiting) { return waiting.path == write.path; });
        queue.push_back(std::move(write));
        if (!started) {
            started = true;
            std::thread([this] { Run(); }).detach();
        }
        wake.notify_one();
    }

    // The newest save of the file asked for and not yet on disk.
    std::optional<Job> Newest(const std::string& path) {
        std::scoped_lock lock(mutex);
        for (auto waiting = queue.rbegin(); waiting != queue.rend(); ++waiting)
            if (waiting->path == path)
                return *waiting;
        if (current && current->path == path)
            return current;
        return std::nullopt;
    }

    // Until nothing of the file (or, with no path, of any file) is waiting or under way. Dropping
    // forgets the saves not begun.
    void Settle(const std::string* path, bool drop) {
        std::unique_lock lock(mutex);
        const auto concerns = [path](const Job& write) { return !path || write.path == *path; };
        if (drop)
            std::erase_if(queue, concerns);
        settled.wait(lock, [&] { return std::ranges::none_of(queue, concerns) && !(current && concerns(*current)); });
    }

    std::vector<Failure> TakeFailures() {
        std::scoped_lock lock(mutex);
        return std::exchange(failures, {});
    }

    // The child of a fork has no writer thread, and must not write what its parent was asked to.
    // The old writer's lock may be held there, so it is left alone.
    static void Fork() {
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
                Files::Write(current->path, StringEnvelope::Wrap(Utils::Encrypt(current->json, current->password)),
                             current->temporaryPath);
            } catch (const std::exception& fault) {
                failure = Failure{current->path, fault.what()};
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

// Made on first use and never freed: its thread may outlive every static.
Writer& TheWriter() {
    static const bool made = [] {
        Writer::instance = new Writer;
        Writer::Fork();
        return true;
    }();
    (void)made;
    return *Writer::instance;
}

// Logs the writer's failures, except one of the given file, which it gives back.
std::optional<std::string> ReportFailures(const std::string* path = nullptr) {
    std::optional<std::string> theirs;
    for (Failure& failure : TheWriter().TakeFailures())
        if (path && failure.path == *path)
            theirs = std::move(failure.what);
        else
            LogError("***SavedFile.Save failed: {}", failure.what);
    return theirs;
}

const OnReset flushOnStop([] { SavedFile::Flush(); });

} // namespace

SavedFile::SavedFile(std::string name, std::string password, std::string temporaryName)
    : name(std::move(name)), password(std::move(password)),
      temporaryName(temporaryName.empty() ? "temp" + this->name : std::move(temporaryName)) {}

std::string SavedFile::Path() const {
    return Folders::InData(name);
}

bool SavedFile::Exists() const {
    return TheWriter().Newest(Path()) || Files::Exists(Path());
}

void SavedFile::Delete() const {
    const std::string path = Path();
    TheWriter().Settle(&path, true);
    ReportFailures();
    Files::Delete(path);
}

void SavedFile::MoveAside() const {
    const std::string path = Path();
    TheWriter().Settle(&path, false);
    ReportFailures();
    try {
        Log("SavedFile.MoveAside kept {} as {}", name, Files::MoveAside(path));
    } catch (const std::runtime_error& fault) {
        LogError("***SavedFile.MoveAside {}", fault.what());
    }
}

void SavedFile::SaveText(std::string json, bool waits) const {
    const std::string path = Path();
    ReportFailures();
    TheWriter().Add({path, Folders::InData(temporaryName), std::move(json), password});
    if (!waits)
        return;
    TheWriter().Settle(&path, false);
    if (auto failure = ReportFailures(&path))
        throw std::runtime_error(*failure);
}

void SavedFile::Flush() {
    TheWriter().Settle(nullptr, false);
    ReportFailures();
}

bool SavedFile::LoadText(std::string_view reader, const Parser& parse) const {
    ReportFailures();
    std::string error;
    // A save not yet written is read as it will be, unless it was made with another password: then
    // the file on disk decides, as it will once written.
    if (const auto pending = TheWriter().Newest(Path()); pending && pending->password == password) {
        if (parse(pending->json, error))
            return true;
        Log("{} exception: {}", reader, error);
        MoveAside();
        return false;
    }
    const std::string path = Path();
    TheWriter().Settle(&path, false);
    ReportFailures();
    if (!Files::Exists(path))
        return false;
    try {
        // A wrong password decrypts to nothing, which is no record but no fault either.
        const std::string json = Utils::Decrypt(StringEnvelope::Unwrap(Files::Read(path)), password);
        if (!json.empty() && parse(json, error))
            return true;
    } catch (const std::runtime_error& fault) {
        error = fault.what();
    }
    if (!error.empty())
        Log("{} exception: {}", reader, error);
    MoveAside();
    return false;
}

} // namespace flonk
