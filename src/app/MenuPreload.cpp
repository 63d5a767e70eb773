/*
 * Asks for pictures for the canvas and the world and for the language's characters, to be read
 * once the scene shows.
 */
#include "app/MenuPreload.h"

#include "engine/draw/Preload.h"
#include "hub/GameManager.h"
#include "hub/language/LanguageManager.h"

namespace flonk {

void PreloadOnceShown(const std::vector<std::string_view>& canvasFolders,
                      const std::vector<std::string_view>& worldFolders) {
    Preload::Pictures("cards", Sprite::Under(canvasFolders), Preload::Space::Canvas);
    Preload::Pictures("pieces", Sprite::Under(worldFolders), Preload::Space::World);
    // Taken from the language that is active when the scene is built.
    Preload::Characters("language", GameManager::GetLanguageManager().GetActiveCharacters());
    Preload::AfterShowing();
}

} // namespace flonk
