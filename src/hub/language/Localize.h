#pragma once

#include <string>

// Short ways to the hub's LanguageManager. A text is written in English, which is also its key in the tables.
namespace flonk {

std::string Localize(const std::string& english);

// A lone 2 stands for the number: Localize("2 moves left", moves), Localize("1 life", "2 lives", lives).
std::string Localize(const std::string& plural, unsigned number);
std::string Localize(const std::string& singular, const std::string& plural, unsigned number);

} // namespace flonk
