/*
 * Makes one picture per marcher and lets them hop in turn. The constructor names the pictures
 * after the table, and OnUpdateItemTheme finds them by those names, so they must exist before its
 * first call. Poses come from the clock alone, with no state per item.
 */
#include "screens/cards/ItemParade.h"

#include "engine/scene/Time.h"
#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

struct Marcher {
    const char* imageName;
    const char* color;
};

constexpr Marcher marchers[] = {{"itemRedImage", "red"},       {"itemOrangeImage", "orange"},
                                {"itemYellowImage", "yellow"}, {"itemGreenImage", "green"},
                                {"itemBlueImage", "blue"},     {"itemPurpleImage", "purple"}};

constexpr float hopSeconds = 0.42f;
constexpr float hopStagger = 0.09f;
constexpr float hopHeight = 14;

} // namespace

ItemParade::ItemParade(float itemSize, float secondsBetweenWaves)
    : Widget(Layout::Row(itemSize * 0.1f)), secondsBetweenWaves(secondsBetweenWaves) {
    for (const Marcher& marcher : marchers)
        Ui(this).Picture(marcher.imageName, {}, itemSize);
    OnUpdateItemTheme();
    GameManager::AddUpdateItemThemeListener({this, &ItemParade::OnUpdateItemTheme});
}

void ItemParade::OnUpdateItemTheme() {
    for (const auto& [imageName, color] : marchers)
        GameManager::GetItemThemeManager().SetItemImageSprite("symbol", color, Find(imageName).As<Image>(), nullptr);
}

void ItemParade::OnFrame() {
    float time = Repeat(static_cast<float>(Time::Real()), secondsBetweenWaves);
    for (const Ref<Node>& item : ChildList()) {
        // Clamping keeps an item on the ground before its turn and after its hop. The parabola
        // peaks at t = 0.5, so an item is 14 up after 0.21 s; the sixth starts 0.45 s late and
        // lands at 0.87 s.
        const float t = Clamp01(time / hopSeconds);
        item->SetPose({.offset = {0, hopHeight * 4 * t * (1 - t)}});
        time -= hopStagger;
    }
}

} // namespace flonk
