/*
 * Colours three marks by the skill levels beaten. ShowSkillsBeaten goes through all the marks, so
 * a lower count also puts out those lit before, and Light sets a mark's colour together with its
 * sign, if it has one.
 */
#include "screens/cards/level/VersusMarks.h"

#include "hub/GameManager.h"
#include "kit/Ui.h"

namespace flonk {

// Any status but the three numbered victories counts as 0, and so do an empty one and the plain
// "victory".
std::size_t CountSkillsBeaten(const std::string& status) {
    return status == "victory3" ? 3 : status == "victory2" ? 2 : status == "victory1" ? 1 : 0;
}

VersusMarks::VersusMarks(float side, Color unearnedColor, Signs signs) : Widget(Layout::Row(14)) {
    unearnedColors.fill(unearnedColor);
    for (std::size_t skill = 0; skill < statusImages.size(); ++skill) {
        const auto mark =
            Ui(this).Picture(fmt::format("victory{}StatusImage", skill + 1), Sprite("home/zapbotmark"), side);
        if (signs == Signs::earned)
            earnedImages[skill] =
                mark.Picture("earnedImage", Sprite("home/earned"), side * 0.45f).Pin(anchor::bottomRight, {4, -2});
        statusImages[skill] = mark;
    }
}

void VersusMarks::ShowSkillsBeaten(std::size_t count) {
    for (std::size_t skill = 0; skill < statusImages.size(); ++skill)
        Light(skill, skill < count);
}

void VersusMarks::ShowStatus(const std::string& status) {
    ShowSkillsBeaten(CountSkillsBeaten(status));
    // The count for this status is 0, so all three marks have just gone out before index 2 is lit.
    if (status == "victory")
        Light(statusImages.size() - 1, true);
}

void VersusMarks::Light(std::size_t skill, bool isEarned) {
    Image& mark = *statusImages[skill];
    mark.SetColor(isEarned ? GameManager::GetZapbotSkillLevelColor(zapbotSkillLevels[skill]) : unearnedColors[skill]);
    if (const Ref<Image> sign = earnedImages[skill])
        sign->SetActive(isEarned);
}

} // namespace flonk
