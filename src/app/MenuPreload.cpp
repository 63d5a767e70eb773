#include "app/MenuPreload.h"

#include "engine/draw/Preload.h"
#include "hub/GameManager.h"
#include "hub/language/LanguageManager.h"

namespace flonk {

void PreloadOnceShown(const std::vector<std::string_view>& canvasFolders) {
    Preload::AfterShowing();
    Preload::Pictures("cards", Sprite::Under(canvasFolders), Preload::Space::Canvas);
    Preload::Characters("language", GameManager::GetLanguageManager().GetActiveCharacters());
}

} // namespace flonk
