/*
 * Draws item settings that mix plausible values with odd ones, and hands them to a draft as a
 * placed item or as a drop.
 */
#pragma once

#include <array>

#include "engine/base/Random.h"
#include "engine/data/Json.h"
#include "soak/RandomLevel.h"

// Settings for the soak's items, sound and unsound.
namespace flonk {

inline std::string OneOf(std::initializer_list<const char*> texts) {
    return Random::Pick(texts);
}

inline bool Often() {
    return Random::Chance(0.75f);
}

// The last value fits an unsigned int but is beyond a signed one, whose maximum is 2,147,483,647.
inline unsigned StageCount() {
    return Random::Pick(std::array{0u, 1u, 2u, 3u, 9u, 4'000'000'000u});
}

inline std::string Rotation() {
    return OneOf({"", "cw", "ccw", "random", "sideways"});
}

// Now and then the record is missing, empty or rubbish.
template <class Spec>
std::string Settings(const Spec& spec) {
    if (Random::Chance(0.85f))
        return ToJson(spec);
    return OneOf({"", "{}", "[1", "null", R"({"stageCount":-3,"lapCount":"x","triggerTop":7})",
                  R"({"shifterSpecs":[{},{"flavor":"up"}]})"});
}

// The place and the settings are drawn separately, so about 0.85 * 0.85 = 72% of the items are
// placed with their real settings.
template <class Spec>
void PlaceOrEmit(RandomLevel& draft, const std::string& flavor, const Spec& spec) {
    if (Random::Chance(0.85f))
        draft.PlaceItem(flavor, "", Settings(spec));
    else
        draft.EmitItem(flavor, "", Settings(spec));
}

} // namespace flonk
