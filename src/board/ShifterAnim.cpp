/*
 * Loads the animations of all flavours into one map at the first lookup. The map's shared_ptrs
 * hold the assets behind the raw pointers that Find returns, and a reset drops them.
 */
#include "board/ShifterAnim.h"

#include <map>

#include "engine/base/Reset.h"
#include "engine/data/Resources.h"

namespace flonk {
namespace {

std::map<std::string, std::shared_ptr<ShifterAnim>> shifterAnimMap;
const OnReset forgetAnims([] { shifterAnimMap.clear(); });

void LoadShifterAnims() {
    for (const std::string& name : Resources::List("ShifterAnims"))
        shifterAnimMap[name] = Resources::Load<ShifterAnim>("ShifterAnims/" + name);
}

} // namespace

void ShifterAnim::Fields(FieldVisitor& field) {
    field("shifterAnimSprites", shifterAnimSprites);
}

const ShifterAnim* ShifterAnim::Find(const std::string& flavor) {
    // An empty map means not loaded yet, so the first call after a reset loads afresh.
    if (shifterAnimMap.empty())
        LoadShifterAnims();
    const auto found = shifterAnimMap.find(flavor);
    return found != shifterAnimMap.end() ? found->second.get() : nullptr;
}

} // namespace flonk
