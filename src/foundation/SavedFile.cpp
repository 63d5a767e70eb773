#include "foundation/SavedFile.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/data/StringEnvelope.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "foundation/Utils.h"

namespace flonk {

SavedFile::SavedFile(std::string name, std::string password, std::string temporaryName)
    : name(std::move(name)), password(std::move(password)),
      temporaryName(temporaryName.empty() ? "temp" + this->name : std::move(temporaryName)) {}

std::string SavedFile::Path() const {
    return Folders::InData(name);
}

bool SavedFile::Exists() const {
    return Files::Exists(Path());
}

void SavedFile::Delete() const {
    Files::Delete(Path());
}

void SavedFile::MoveAside() const {
    try {
        Log("SavedFile.MoveAside kept {} as {}", name, Files::MoveAside(Path()));
    } catch (const std::runtime_error& fault) {
        LogError("***SavedFile.MoveAside {}", fault.what());
    }
}

void SavedFile::SaveText(std::string_view json) const {
    Files::Write(Path(), StringEnvelope::Wrap(Utils::Encrypt(json, password)), Folders::InData(temporaryName));
}

bool SavedFile::LoadText(std::string_view reader, const Parser& parse) const {
    if (!Exists())
        return false;
    std::string error;
    try {
        // A wrong password decrypts to nothing, which is no record but no fault either.
        const std::string json = Utils::Decrypt(StringEnvelope::Unwrap(Files::Read(Path())), password);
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
