#pragma once

#include <string>
#include <vector>

// The editor's tools and kinds open one by one as the player gets on.
namespace flonk::editorFeatures {

bool IsUnlocked(const std::string& featureName);

// Every feature that opens by itself, in the order of their names.
std::vector<std::string> Names();

// For a kind of item or of spot. Those that no feature guards are always offered.
bool IsFlavorOffered(const std::string& flavor);

// The given kinds, in their order, less those that are still locked.
std::vector<std::string> Offered(std::vector<std::string> flavors);

} // namespace flonk::editorFeatures
