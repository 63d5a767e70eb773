#pragma once

#include <csignal>

#include <sys/resource.h>

#include "engine/platform/FileWriter.h"

namespace flonk {

// While it exists, no file grows past a few bytes. The limit holds for the whole process, so the saves that were
// asked for before it are written first, and those asked for under it are written (and fail) before it is lifted.
class FullDisk {
public:
    FullDisk() {
        FileWriter::Flush();
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        const rlimit tiny{32, oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        FileWriter::Flush();
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    void (*oldHandler)(int) = nullptr;
    rlimit oldLimit{};
};

} // namespace flonk
