/*
 * Holds the table of shapes that count as matches and builds a MatchTemplate from each row. The
 * same table answers which zap item a shape leaves, so shapes and rewards are changed in one
 * place. Templates keep the order of the table, which runs from the highest match value to the
 * lowest.
 */
#include "board/match/MatchTemplateManager.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace flonk {
namespace {

// A '2' in the rows and a special item flavor belong together: MatchTemplate promises an item
// wherever it finds a '2', and the flavor is then looked up here by name.
struct Shape {
    const char* name;
    unsigned matchValue;
    std::vector<std::string> rows;
    bool turns;
    const char* specialItemFlavor;
};

// A line of four leaves the zap item that fires across it.
const Shape shapes[] = {
    {"horiz5", 5000, {"11211"}, false, "szap"},
    {"vert5", 5000, {"1", "1", "2", "1", "1"}, false, "szap"},
    {"ell5", 4000, {"211", "100", "100"}, true, "azap"},
    {"tee5", 4000, {"100", "211", "100"}, true, "azap"},
    {"plus5", 4000, {"010", "121", "010"}, false, "hvzap"},
    {"horiz4", 3000, {"1211"}, false, "vzap"},
    {"vert4", 3000, {"1", "2", "1", "1"}, false, "hzap"},
    {"quad4", 2000, {"12", "11"}, false, "tzap"},
    {"horiz3", 1000, {"111"}, false, nullptr},
    {"vert3", 1000, {"1", "1", "1"}, false, nullptr},
};

} // namespace

MatchTemplateManager::MatchTemplateManager() {
    InitMatchTemplates();
}

void MatchTemplateManager::InitMatchTemplates() {
    const std::vector<std::string> turns{"rotate90", "rotate180", "rotate270"};
    for (const Shape& shape : shapes)
        matchTemplates.emplace_back(shape.name, shape.matchValue, shape.rows, shape.turns ? turns : decltype(turns){});
}

std::string MatchTemplateManager::GetSpecialItemFlavorFromMatchTemplateName(const std::string& matchTemplateName) {
    // The flavor is null for lines of three, and must be tested before it becomes a string.
    for (const Shape& shape : shapes)
        if (shape.name == matchTemplateName && shape.specialItemFlavor)
            return shape.specialItemFlavor;
    Log("error: MatchTemplateManager.GetSpecialItemFlavorFromMatchTemplateName has no case for {}", matchTemplateName);
    return {};
}

bool MatchTemplateManager::IsMadeByMatches(const std::string& flavor) {
    return std::ranges::any_of(
        shapes, [&](const Shape& shape) { return shape.specialItemFlavor && shape.specialItemFlavor == flavor; });
}

} // namespace flonk
