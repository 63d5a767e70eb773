/*
 * Reads and writes whole files with system calls and turns their failures into exceptions. Write
 * fills and syncs a temporary file, then renames it over the target, so the path holds either the
 * old contents or the new. The helpers report through Fail, which relies on errno still being that
 * of the failed call.
 */
#include "engine/platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/platform/FileHandle.h"

namespace flonk::Files {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* action, const std::string& path) {
    // errno is copied first, because building the message may allocate memory and change it.
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), std::string("cannot ") + action + ' ' + path);
}

void WriteAndSync(const std::string& path, std::string_view bytes) {
    const FileHandle file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen())
        Fail("create", path);
    while (!bytes.empty()) {
        // write may take fewer bytes than it was offered, so the loop drops those taken and offers
        // the rest. A call interrupted by a signal is repeated with the same bytes.
        const ssize_t written = write(file.descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            Fail("write", path);
    }
    // This must come before the rename, or a crash could leave the final name on a file whose data
    // never reached the disk.
    if (fsync(file.descriptor) != 0)
        Fail("sync", path);
}

void Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        Fail("rename", from);
}

} // namespace

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::string Read(const std::string& path) {
    const FileHandle file(path, O_RDONLY);
    if (!file.IsOpen())
        Fail("open", path);
    std::string bytes;
    char buffer[16 * 1024];
    // Zero means the end of the file and stops the loop; -1 enters it, to be retried or reported.
    while (const ssize_t count = read(file.descriptor, buffer, sizeof buffer)) {
        if (count > 0)
            bytes.append(buffer, count);
        else if (errno != EINTR)
            Fail("read", path);
    }
    return bytes;
}

void Write(const std::string& path, std::string_view bytes, std::string temporaryPath) {
    // "saves/a.json" gets "saves/tempa.json". A path given instead must be on the same file
    // system, as rename cannot cross to another.
    if (temporaryPath.empty())
        temporaryPath = fs::path(path).replace_filename("temp" + fs::path(path).filename().string());
    WriteAndSync(temporaryPath, bytes);
    Rename(temporaryPath, path);
}

void Delete(const std::string& path) {
    if (std::remove(path.c_str()) != 0 && errno != ENOENT)
        Fail("delete", path);
}

std::string MoveAside(const std::string& path) {
    const std::string stem = path + ".unreadable";
    std::string aside = stem;
    // If "a.json.unreadable" is taken, "a.json.unreadable2" is tried next, then 3 and so on.
    for (int number = 2; Exists(aside); ++number)
        aside = stem + std::to_string(number);
    Rename(path, aside);
    return aside;
}

void CreateFolder(const std::string& path) {
    std::error_code reason;
    fs::create_directories(path, reason);
    if (reason)
        throw std::system_error(reason, "cannot create the folder " + path);
}

} // namespace flonk::Files
