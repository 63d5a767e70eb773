#pragma once

#include <string>
#include <string_view>

// Whole files, read and written so that a crash or a full disk never leaves half of one.
// Failures throw std::runtime_error with the path and the system's reason.
namespace flonk::Files {

bool Exists(const std::string& path);
std::string Read(const std::string& path);
// Writes and syncs the temporary file, then renames it over the old one. By default the temporary
// file is "temp" followed by the file's name, in the same folder.
void Write(const std::string& path, std::string_view bytes, std::string temporaryPath = {});
// A file that does not exist counts as deleted.
void Delete(const std::string& path);
// Renames the file to "<name>.unreadable", followed by a number if that is taken. Gives the new path.
std::string MoveAside(const std::string& path);
// Makes the folder and any missing parents.
void CreateFolder(const std::string& path);

} // namespace flonk::Files
