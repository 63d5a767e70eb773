/*
 * Lists the .json files of the source tree's assets/Levels folder as sorted names, loads a suite
 * by such a name, and joins the levels of all those suites into one list.
 */
#include "support/ShippedLevels.h"

#include <algorithm>
#include <filesystem>

#include "engine/BuildInfo.h"
#include "engine/data/Resources.h"

namespace flonk {

std::vector<std::string> ShippedSuiteNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(BuildInfo::SourceFolder() + "/assets/Levels"))
        if (entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    // A directory iterator promises no order, so only this sort keeps the order of suites the same
    // from one machine to the next.
    std::ranges::sort(names);
    return names;
}

LevelSuite LoadShippedSuite(const std::string& name) {
    LevelSuite suite;
    if (const auto asset = Resources::Load<LevelSuiteSO>("Levels/" + name))
        suite.ConvertFromDataAsset(*asset);
    // Runs even when no asset was found, on a suite that is still as it was constructed.
    suite.Combobulate();
    return suite;
}

std::vector<std::shared_ptr<LevelData>> AllShippedLevels() {
    std::vector<std::shared_ptr<LevelData>> levels;
    for (const std::string& name : ShippedSuiteNames()) {
        const LevelSuite suite = LoadShippedSuite(name);
        // Copies the shared pointers, so the levels outlive the suite, which ends with this turn
        // of the loop.
        levels.insert(levels.end(), suite.levels.begin(), suite.levels.end());
    }
    return levels;
}

} // namespace flonk
