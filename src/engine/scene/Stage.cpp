/*
 * Holds the builders by scene name, at most one pending request, and the open scene. Loading only
 * records a request; SwitchIfDue carries it out when the frame loop calls it.
 */
#include "engine/scene/Stage.h"

#include <map>
#include <optional>

#include "engine/base/Guarded.h"
#include "engine/base/Reset.h"
#include "engine/scene/Scene.h"

namespace flonk::Stage {
namespace {

struct Request {
    std::string sceneName;
    int framesToWait;
};

std::map<std::string, Builder> builders;
std::optional<Request> request;
std::unique_ptr<Scene> scene;

const OnReset forgetScenes([] {
    builders.clear();
    request.reset();
});

void Ask(const std::string& sceneName, int framesToWait) {
    // An unknown name leaves an earlier request standing.
    if (CanLoad(sceneName))
        request = {sceneName, framesToWait};
    else
        LogError("***Stage has no scene {}", sceneName);
}

} // namespace

void Register(const std::string& sceneName, Builder builder) {
    builders[sceneName] = std::move(builder);
}

bool CanLoad(const std::string& sceneName) {
    return builders.contains(sceneName);
}

void Load(const std::string& sceneName) {
    Ask(sceneName, 0);
}

void LoadInBackground(const std::string& sceneName) {
    Ask(sceneName, 1);
}

bool IsLoading() {
    return request.has_value();
}

void SwitchIfDue() {
    // Counts down after the test: a request with 1 frame to wait passes one call and switches on
    // the second.
    if (!request || request->framesToWait-- > 0)
        return;
    const std::string sceneName = std::exchange(request, {})->sceneName;
    Open(sceneName, builders.at(sceneName));
}

void Open(const std::string& sceneName, const Builder& builder) {
    // The old scene must go first, as the Scene constructor throws while another one exists.
    Close();
    scene = std::make_unique<Scene>(sceneName);
    if (builder)
        Guarded(sceneName, [&] { builder(scene->Root()); });
}

void Close() {
    scene.reset();
}

} // namespace flonk::Stage
