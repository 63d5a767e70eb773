#include "board/setup/LevelPreload.h"

#include <set>

#include "engine/draw/Preload.h"
#include "hub/GameManager.h"
#include "hub/language/LanguageManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "hub/themes/ItemVocabulary.h"
#include "items/ItemPortrait.h"
#include "items/shared/ZapEffects.h"

namespace flonk {
namespace {

// Shown in play by the board and its screens whatever the kinds: sparks and shards on the board, the marks of goals
// and endings, the powerups' markers, the badge that counts a piece's pellets, the tires of the cars, the icons of
// buttons that the screens make as they need them. The pieces around the board are drawn at the opening, and the
// cards held hidden are drawn ahead.
const std::vector<std::string_view> worldFolders{"items/pellet", "board/hint", "powerups/", "items/badge",
                                                 "items/tire"};
const std::vector<std::string_view> lightFolders{"items/particle/"};
// The tips light their cells with the board's own mark of a zapped spot.
const std::vector<std::string_view> canvasFolders{"level/", "powerups/", "icons/", "board/zapped"};

struct Kind {
    std::string flavor;
    std::string extra;
    auto operator<=>(const Kind&) const = default;
};

// A kind's settings may name others that it holds or makes ("pelletFlavor", "itemFlavor"), at any depth.
void AddNamedKinds(const std::string& extra, std::set<Kind>& kinds) {
    std::string word;
    for (const char letter : extra + ' ') {
        if (std::isalnum(static_cast<unsigned char>(letter))) {
            word += letter;
        } else if (!word.empty()) {
            if (FindItemKind(word))
                kinds.insert({word, ""});
            word.clear();
        }
    }
}

std::set<Kind> KindsOf(const LevelData& level) {
    std::set<Kind> kinds;
    const auto add = [&](const std::string& flavor, const std::string& color, const std::string& extra) {
        kinds.insert({flavor, extra});
        AddNamedKinds(color, kinds); // a random item names its kind there
        AddNamedKinds(extra, kinds);
    };
    for (const ItemSpec& item : level.itemSpecs)
        add(item.flavor, item.color, item.extra);
    for (const EmitterSpec& emitter : level.emitterSpecs)
        for (const EmitItemSpec& item : emitter.emitItemSpecs)
            add(item.flavor, item.color, item.extra);
    for (const SpotSpec& spot : level.spotSpecs)
        AddNamedKinds(spot.extra, kinds);
    for (const ItemKind& kind : ItemKinds())
        if (ItemThemeManager::ItemRequiresColorAttribute(std::string(kind.flavor)))
            kinds.insert({std::string(kind.flavor), ""});
    return kinds;
}

// A kind's pictures are named after it: "items/firecracker/fuse0" and "items/firecrackerpellet" belong to the
// "firecrackerbomb", "items/ghost/face1" to the "ghostblocker", "items/glitter2" to the "glitterpopper".
bool IsNamedAfter(std::string_view picture, std::string_view flavor) {
    constexpr std::size_t sharedWord = 7;
    std::string_view name = picture.substr(0, picture.find('/'));
    name = name.substr(0, name.find_last_not_of("0123456789") + 1);
    const auto shared = std::ranges::mismatch(name, flavor).in1 - name.begin();
    return !name.empty() && (shared == std::ssize(name) || shared >= static_cast<std::ptrdiff_t>(sharedWord));
}

std::vector<Sprite> PicturesNamedAfter(std::string_view flavor) {
    constexpr std::string_view items = "items/";
    std::vector<Sprite> sprites;
    for (const Sprite sprite : Sprite::All())
        if (const std::string name = sprite.Name(); sprite.Factor() == 0 && name.starts_with(items) &&
                                                    IsNamedAfter(std::string_view(name).substr(items.size()), flavor))
            sprites.push_back(sprite);
    return sprites;
}

// Each kind's pictures with their families, and those of the folders.
std::vector<Sprite> PicturesOf(const std::set<Kind>& kinds, const std::vector<std::string_view>& folders) {
    std::set<std::string> names;
    std::vector<Sprite> sprites;
    const auto addFamily = [&](Sprite sprite) {
        for (const Sprite member : sprite.Family())
            if (names.insert(member.Name()).second)
                sprites.push_back(member);
    };
    for (const Kind& kind : kinds) {
        const ItemPortrait portrait = ItemPortrait::Of(kind.flavor, kind.extra);
        for (const ItemPortrait::Layer& layer : portrait.layers)
            addFamily(layer.sprite);
        for (const ItemPortrait::TrackPiece& piece : portrait.track)
            addFamily(piece.sprite);
        for (const Sprite sprite : PicturesNamedAfter(kind.flavor))
            addFamily(sprite);
    }
    for (const Sprite sprite : Sprite::Under(folders))
        addFamily(sprite);
    return sprites;
}

} // namespace

void PreloadLevel(const LevelData& level) {
    Preload::Pictures("level", PicturesOf(KindsOf(level), worldFolders), Preload::Space::World);
    Preload::Pictures("level's lights", Sprite::Under(lightFolders), Preload::Space::World, ZapEffects::largestLight);
    Preload::Pictures("level's screens", Sprite::Under(canvasFolders), Preload::Space::Canvas);
    Preload::Characters("level", GameManager::GetLanguageManager().GetActiveCharacters() + level.title + level.info);
}

void PreloadEveryKind() {
    std::set<Kind> kinds;
    for (const ItemKind& kind : ItemKinds())
        kinds.insert({std::string(kind.flavor), ""});
    std::vector<std::string_view> folders = worldFolders;
    folders.push_back("board/");
    Preload::Pictures("every kind", PicturesOf(kinds, folders), Preload::Space::World);
}

} // namespace flonk
