/*
 * Builds an art name from its parts, or splits one by comparing its tail with a table of endings.
 */
#include "foundation/utils/RezName.h"

#include <utility>

namespace flonk {

RezName::RezName(std::string baseName, int rezFactor) : baseName(std::move(baseName)), rezFactor(rezFactor) {}

RezName::RezName(std::string_view comboName) : baseName(comboName) {
    constexpr std::pair<std::string_view, int> endings[] = {
        {"_qx", -2}, {"_hx", -1}, {"_1x", 0}, {"_2x", 1}, {"_4x", 2}};
    for (const auto& [ending, factor] : endings) {
        // The name must be longer than the ending, so a bare "_2x" stays whole with factor 0,
        // while "hero_2x" gives "hero" and 1.
        if (comboName.size() > ending.size() && comboName.ends_with(ending)) {
            baseName.resize(comboName.size() - ending.size());
            rezFactor = factor;
        }
    }
}

} // namespace flonk
