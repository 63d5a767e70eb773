/*
 * Keeps the asks of the current scene by asker and numbers them, so that the renderer can tell
 * which are new. Both making and listing asks go through OfThisScene, which empties the map when
 * the scene's root has changed.
 */
#include "engine/draw/Preload.h"

#include "engine/base/Reset.h"
#include "engine/data/Text.h"
#include "engine/draw/PreloadAsks.h"
#include "engine/scene/Scene.h"

namespace flonk {
namespace {

struct Asks {
    // Compared as an address, never read through.
    const Node* sceneRoot = nullptr;
    std::map<std::string, PreloadAsk> byAsker;
    unsigned serial = 0;
};

// The serial goes on rising across engines, as the renderer outlives them.
Asks asks;
const OnReset forgetAsks([] {
    asks.sceneRoot = nullptr;
    asks.byAsker.clear();
});

// A scene's root is made with it and lives as long.
std::map<std::string, PreloadAsk>& OfThisScene() {
    const Node* root = Scene::Exists() ? &Scene::Current().Root() : nullptr;
    if (asks.sceneRoot != root) {
        asks.sceneRoot = root;
        asks.byAsker.clear();
    }
    return asks.byAsker;
}

PreloadAsk& Renew(const std::string& asker) {
    PreloadAsk& ask = OfThisScene()[asker];
    // The renderer skips asks numbered no higher than the last it read, so a renewed ask is read
    // again.
    ask.serial = ++asks.serial;
    return ask;
}

} // namespace

void Preload::Pictures(const std::string& asker, const std::vector<Sprite>& sprites, Space space, float largest) {
    // Characters asked for under the same name stay as they are.
    PreloadAsk& ask = Renew(asker);
    ask.sprites = sprites;
    ask.space = space;
    ask.largest = largest;
}

void Preload::Characters(const std::string& asker, const std::string& text, const std::string& atEverySize) {
    PreloadAsk& ask = Renew(asker);
    ask.characters = Text::Decode(text);
    ask.atEverySize = Text::Decode(atEverySize);
}

void Preload::AfterShowing() {
    for (auto& [asker, ask] : OfThisScene())
        ask.afterShowing = true;
}

const std::map<std::string, PreloadAsk>& PreloadAsks::Current() {
    return OfThisScene();
}

unsigned PreloadAsks::LatestSerial() {
    return asks.serial;
}

} // namespace flonk
