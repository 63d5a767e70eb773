/*
 * Works out the user's folders and keeps one data folder open under a lock. OpenData must succeed
 * before Data, InData or Exports is called; the last two go through Data, which throws while none
 * is open. A reset closes the folder and frees the lock.
 */
#include "engine/platform/Folders.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <sys/file.h>

#include "engine/base/Reset.h"
#include "engine/platform/FileHandle.h"
#include "engine/platform/Files.h"

namespace flonk::Folders {

namespace {

std::string dataFolder;
// The system lets go of the lock when the process ends, however it ends.
std::unique_ptr<FileHandle> dataLock;

void CloseData() {
    dataFolder.clear();
    dataLock.reset();
}

const OnReset reset(CloseData);

std::string UserFolder(const char* variable, const char* defaultInHome) {
    const char* chosen = std::getenv(variable);
    // A relative path is ignored like an unset variable. With HOME=/home/me, the data folder is
    // then /home/me/.local/share/flonk.
    if (chosen && *chosen == '/')
        return std::string(chosen) + "/flonk";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + '/' + defaultInHome + "/flonk";
}

} // namespace

std::string UserData() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

std::string UserConfig() {
    return UserFolder("XDG_CONFIG_HOME", ".config");
}

void OpenData(const std::string& folder) {
    // The old lock goes first, since a second open of the same lock file would conflict with it
    // even within one process. If a later step throws, no folder is open.
    CloseData();
    Files::CreateFolder(folder);
    auto lock = std::make_unique<FileHandle>(folder + "/lock", O_RDWR | O_CREAT);
    // An existing lock file may open even where the folder takes no new files, so the folder is
    // tested as well.
    if (!lock->IsOpen() || access(folder.c_str(), W_OK) != 0)
        throw std::runtime_error("the data folder " + folder + " cannot be written");
    // LOCK_NB makes this fail at once instead of waiting for the other holder.
    if (flock(lock->descriptor, LOCK_EX | LOCK_NB) != 0)
        throw std::runtime_error("the data folder " + folder + " is in use by another copy of the game");
    dataFolder = folder;
    dataLock = std::move(lock);
}

const std::string& Data() {
    if (dataFolder.empty())
        throw std::logic_error("no data folder is open");
    return dataFolder;
}

std::string InData(std::string_view name) {
    return (Data() + '/').append(name);
}

std::string Exports() {
    const std::string folder = InData("exports");
    Files::CreateFolder(folder);
    return folder;
}

} // namespace flonk::Folders
