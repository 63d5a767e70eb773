#pragma once

#include <string>

// The persistent key-value store, kept as "settings.json" in the data folder. It is read at the
// first use after a reset, and every change is written at once. A write that fails is logged, and
// the value holds for the rest of the run.
namespace flonk::Settings {

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);

std::string GetString(const std::string& key, const std::string& fallback = {});
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);

void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);

} // namespace flonk::Settings
