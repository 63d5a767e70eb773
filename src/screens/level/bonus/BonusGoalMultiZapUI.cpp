/*
 * Pools zapped items of the kinds in zapColorMap into one number and compares it with the
 * configured target. Init reads the target, has the base panel's Begin reset the colour counts,
 * then adds a picture for each kind. Later Count raises a colour segment for the strip and
 * goalValue for the verdict.
 */
#include "screens/level/bonus/BonusGoalMultiZapUI.h"

#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "items/Item.h"
#include "kit/ItemPicture.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

constexpr char desc[] = "zap any of these items 2 times and win the level to earn a chapter key!";

} // namespace

void BonusGoalMultiZapConfigSpec::Fields(FieldVisitor& field) {
    field("targetCount", targetCount);
}

BonusGoalMultiZapUI::BonusGoalMultiZapUI(Ref<Board> board) : BonusGoalPanel(board) {
    goalValueText = Ui(this).Text("goalValueText").FontSize(22);
    // The base constructor has already added the strip, so the number is moved up to sit between
    // pictures and strip.
    goalValueText->SetSiblingIndex(itemRow->SiblingIndex() + 1);
    SetLayout(Layout::Column(4));
}

void BonusGoalMultiZapUI::Init(const std::string& bonusGoalConfig) {
    BonusGoalMultiZapConfigSpec config;
    // A failed parse is only logged: with targetCount still 0, 0 >= 0 holds and the goal is
    // reached from the start.
    if (std::string error; !FromJson(bonusGoalConfig, config, error))
        Log("BonusGoalMultiZapUI.Init extraConfigSpec FromJson threw exception: {}", error);

    std::vector<std::string> colors;
    for (const auto& [flavor, color] : zapColorMap)
        colors.push_back(color);
    Begin(desc, colors, config.targetCount, config.targetCount);
    for (const auto& [flavor, color] : zapColorMap)
        Ui(itemRow).Add<ItemPicture>(flavor + std::string("Image"), 36.0f).Width(0).Grow()->Show(flavor, color);
    goalValue = 0;
    goalValueText->SetText("0");
}

// An item fills the segment of its own colour, whatever colour its kind is pictured in.
bool BonusGoalMultiZapUI::Count(const Item& item) {
    // A red vzap fills the red segment, though vzap is pictured in orange.
    ProgressStrip::Segment* counted = FindCount(item.GetColor());
    if (!counted || std::ranges::none_of(zapColorMap, [&](const auto& zap) { return item.flavor == zap.first; }))
        return false;
    ++counted->count;
    goalValueText->SetText(std::to_string(++goalValue));
    return true;
}

} // namespace flonk
