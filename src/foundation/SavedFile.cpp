#include "foundation/SavedFile.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/data/StringEnvelope.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "foundation/Utils.h"

namespace flonk {
namespace {

// A record, sealed on the main thread, since the cipher's settings belong to it. Its text is kept for readers
// until it is written.
class SealedRecord : public FileWriter::Contents {
public:
    SealedRecord(std::string json, std::string password)
        : json(std::move(json)), password(std::move(password)),
          bytes(StringEnvelope::Wrap(Utils::Encrypt(this->json, this->password))) {}

    std::string Bytes() const override { return bytes; }

    const std::string json;
    const std::string password;
    const std::string bytes;
};

std::shared_ptr<const SealedRecord> PendingRecord(const std::string& path) {
    return std::dynamic_pointer_cast<const SealedRecord>(FileWriter::Pending(path));
}

} // namespace

SavedFile::SavedFile(std::string name, std::string password, std::string temporaryName)
    : name(std::move(name)), password(std::move(password)),
      temporaryName(temporaryName.empty() ? "temp" + this->name : std::move(temporaryName)) {}

std::string SavedFile::Path() const {
    return Folders::InData(name);
}

bool SavedFile::Exists() const {
    return PendingRecord(Path()) || Files::Exists(Path());
}

void SavedFile::Delete() const {
    FileWriter::Settle(Path(), true);
    Files::Delete(Path());
}

void SavedFile::MoveAside() const {
    FileWriter::Settle(Path());
    try {
        Log("SavedFile.MoveAside kept {} as {}", name, Files::MoveAside(Path()));
    } catch (const std::runtime_error& fault) {
        LogError("***SavedFile.MoveAside {}", fault.what());
    }
}

void SavedFile::SaveText(std::string json, bool waits) const {
    const std::string path = Path();
    FileWriter::Write(path, std::make_shared<SealedRecord>(std::move(json), password), "***SavedFile.Save failed",
                      Folders::InData(temporaryName));
    if (!waits)
        return;
    if (const std::string failure = FileWriter::SettleAndTakeFailure(path); !failure.empty())
        throw std::runtime_error(failure);
}

void SavedFile::Flush() {
    FileWriter::Flush();
}

bool SavedFile::LoadText(std::string_view reader, const Parser& parse) const {
    std::string error;
    // A save not yet written is read as it will be, unless it was made with another password: then the file on disk
    // decides, as it will once written.
    if (const auto pending = PendingRecord(Path()); pending && pending->password == password) {
        if (parse(pending->json, error))
            return true;
        Log("{} exception: {}", reader, error);
        MoveAside();
        return false;
    }
    FileWriter::Settle(Path());
    if (!Files::Exists(Path()))
        return false;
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
