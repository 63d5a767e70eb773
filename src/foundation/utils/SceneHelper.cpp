/*
 * Checks that a scene can be loaded, then restarts the stopwatch before loading it, so that later
 * readings include the load itself.
 */
#include "foundation/utils/SceneHelper.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "foundation/utils/Utils.h"

namespace flonk::SceneHelper {

void LoadScene(const std::string& sceneName) {
    if (!Stage::CanLoad(sceneName)) {
        Log("***error: SceneHelper attempt to load invalid scene name {}", sceneName);
        return;
    }
    Utils::StopwatchReset(true, sceneName);
    Stage::Load(sceneName);
}

} // namespace flonk::SceneHelper
