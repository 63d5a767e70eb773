#pragma once

#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace flonk {

// An open file of the operating system, closed when this goes. New files are the user's alone.
class FileHandle {
public:
    FileHandle(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    ~FileHandle() {
        if (IsOpen())
            close(descriptor);
    }

    bool IsOpen() const { return descriptor >= 0; }

    const int descriptor;
};

} // namespace flonk
