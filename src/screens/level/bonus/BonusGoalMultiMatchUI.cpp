/*
 * Runs a bonus goal in which several item colours must each reach the same count. Init picks the
 * colours, starts the goal through Begin and adds a picture with a counter for each. Count then
 * raises the stored count of an item's colour and updates its marks, and the other methods read
 * the same counts from colorCounts.
 */
#include "screens/level/bonus/BonusGoalMultiMatchUI.h"

#include "board/Board.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Json.h"
#include "hub/themes/ItemVocabulary.h"
#include "items/Item.h"
#include "kit/ItemPicture.h"
#include "kit/Ui.h"
#include "screens/level/readouts/GoalTick.h"

namespace flonk {
namespace {

constexpr char desc[] = "zap each of these items 2 times and win the level to earn a chapter key!";

} // namespace

void BonusGoalMultiMatchConfigSpec::Fields(FieldVisitor& field) {
    field("itemColorCount", itemColorCount);
    field("targetCount", targetCount);
}

void BonusGoalMultiMatchUI::Init(const std::string& bonusGoalConfig) {
    BonusGoalMultiMatchConfigSpec config;
    // A config that cannot be read is logged, and the setup goes on with the values that config
    // then holds.
    if (std::string error; !FromJson(bonusGoalConfig, config, error))
        Log("BonusGoalMultiMatchUI.Init extraConfigSpec FromJson threw exception: {}", error);

    const std::vector<std::string> colors = PickColors(config.itemColorCount);
    // The total uses the number of colours picked, which can be lower than the config asks for: 3
    // colours with a target of 2 give 6.
    Begin(desc, colors, config.targetCount, config.targetCount * static_cast<unsigned>(colors.size()));
    for (const std::string& color : colors)
        AddItemPicture(color);
}

std::vector<std::string> BonusGoalMultiMatchUI::PickColors(unsigned colorCount) const {
    std::vector<std::string> colors;
    for (const std::string& color : playableColors)
        if (std::ranges::count(board->GetItemColors(), color) > 0)
            colors.push_back(color);
    // Drops random colours until the wanted number is left, so the rest keep the order of
    // playableColors. A board with too few colours keeps all of them.
    while (colors.size() > colorCount)
        colors.erase(colors.begin() + Random::Index(colors.size()));
    return colors;
}

void BonusGoalMultiMatchUI::AddItemPicture(const std::string& color) {
    auto column = Ui(itemRow).Column(0).Grow().MaxWidth(52);
    auto picture = column.Add<ItemPicture>(color + "Image", 42.0f).Width(0);
    picture->Show("symbol", color);
    auto count = column.Text(color + "CountText").FontSize(19);
    count->SetText("0");
    // Count looks the marks up with at(), which throws for a missing colour, so each colour given
    // to Begin needs its entry here.
    marks[color] = {count, picture.Add<GoalTick>(color + "CompleteImage", 22.0f).Pin(anchor::topRight)};
}

bool BonusGoalMultiMatchUI::Count(const Item& item) {
    // These three flavours do not count, whatever their colour.
    if (item.flavor == "blobitem" || item.flavor == "crystalitem" || item.flavor == "shellitem")
        return false;
    ProgressStrip::Segment* counted = FindCount(item.GetColor());
    // Null means that the colour is not part of the goal. A colour that has reached its target
    // takes no more, so its count cannot pass the target.
    if (!counted || counted->count >= GetTargetValue())
        return false;
    const Marks& mark = marks.at(counted->color);
    // The stored count is raised first and then shown. With a target of 2, the second item writes
    // "2" and sets the tick.
    mark.countText->SetText(std::to_string(++counted->count));
    mark.completeImage->SetReached(counted->count == GetTargetValue());
    return true;
}

bool BonusGoalMultiMatchUI::IsBonusGoalReached() const {
    return std::ranges::all_of(colorCounts, [this](const auto& counted) { return counted.count >= GetTargetValue(); });
}

std::vector<std::string> BonusGoalMultiMatchUI::GetItemColorList() const {
    std::vector<std::string> colors;
    for (const ProgressStrip::Segment& counted : colorCounts)
        colors.push_back(counted.color);
    return colors;
}

unsigned BonusGoalMultiMatchUI::GetItemColorGoalValue(const std::string& color) const {
    const auto found = std::ranges::find(colorCounts, color, &ProgressStrip::Segment::color);
    // A colour outside the goal gives 0, the same as one with nothing counted yet.
    return found != colorCounts.end() ? found->count : 0;
}

} // namespace flonk
