#pragma once

#include <string>
#include <string_view>

// The folders that the game writes to.
namespace flonk::Folders {

// The places that the desktop gives this user for the game's saved files and its configuration.
std::string UserData();
std::string UserConfig();

// Makes this the data folder, creating it if need be, and holds it against other processes until
// the next reset. Throws std::runtime_error, with a line fit to show, if it is unwritable or in use.
void OpenData(const std::string& folder);

// The private folder of saved files and settings. Throws if none is open.
const std::string& Data();
std::string InData(std::string_view name);

// The folder that developer exports go to; it is created when asked for.
std::string Exports();

} // namespace flonk::Folders
