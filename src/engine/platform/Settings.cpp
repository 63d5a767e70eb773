#include "engine/platform/Settings.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/data/OrderedMap.h"
#include "engine/data/Text.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

namespace flonk::Settings {

namespace {

// Numbers are kept as their text.
using Store = OrderedMap<std::string, std::string>;

std::optional<Store> store;

const OnReset reset([] { store.reset(); });

std::string Path() {
    return Folders::InData("settings.json");
}

// The file holds the player's id, without which their saves are a stranger's: never write over one
// that could not be read.
Store Load() {
    Store loaded;
    FileWriter::Settle(Path());
    if (!Files::Exists(Path()))
        return loaded;
    std::string error;
    try {
        if (FromJson(Files::Read(Path()), loaded, error))
            return loaded;
    } catch (const std::runtime_error& fault) {
        error = fault.what();
    }
    LogWarning("Settings cannot be read ({}), moved to {}", error, Files::MoveAside(Path()));
    return loaded;
}

Store& Values() {
    if (!store)
        store = Load();
    return *store;
}

class StoredText : public FileWriter::Contents {
public:
    explicit StoredText(std::string text) : text(std::move(text)) {}
    std::string Bytes() const override { return text; }

private:
    const std::string text;
};

// Off the frame; a write that fails leaves the old file, and the values hold for the run.
void Save() {
    FileWriter::Write(Path(), std::make_shared<StoredText>(ToJson(Values())), "Settings cannot be saved");
}

} // namespace

bool HasKey(const std::string& key) {
    return Values().contains(key);
}

void DeleteKey(const std::string& key) {
    if (Values().erase(key))
        Save();
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Values().ValueOr(key, fallback);
}

int GetInt(const std::string& key, int fallback) {
    return Text::ParseInt(GetString(key)).value_or(fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return Text::ParseFloat(GetString(key)).value_or(fallback);
}

void SetString(const std::string& key, const std::string& value) {
    if (HasKey(key) && Values().at(key) == value)
        return;
    Values()[key] = value;
    Save();
}

void SetInt(const std::string& key, int value) {
    SetString(key, fmt::to_string(value));
}

void SetFloat(const std::string& key, float value) {
    SetString(key, fmt::to_string(value));
}

} // namespace flonk::Settings
