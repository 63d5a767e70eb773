/*
 * Builds the play button of one skill level and switches it between open and closed, which changes
 * both whether it can be pressed and the tint of its figure.
 */
#include "screens/cards/level/ZapbotPlayButton.h"

#include "hub/GameManager.h"
#include "kit/Ui.h"
#include "screens/cards/level/VersusMarks.h"

namespace flonk {
namespace {

constexpr Color closedColors[] = {{0.94f, 0.88f, 0, 0.59f}, {0.96f, 0.57f, 0.19f, 0.68f}, {1, 0.14f, 0.03f, 0.54f}};

} // namespace

ZapbotPlayButton::ZapbotPlayButton(std::size_t skill) : GlossButton(palette::blue, "play"), skill(skill) {
    // The skill indexes arrays of three, so it must be 0 to 2. The sprite's name uses it as it is,
    // while the image's name counts from 1.
    Ui(this).Icon(Sprite(fmt::format("cards/zapbot{}", skill)), 76).Subtitle(zapbotSkillLevels[skill]).Grow();
    IconImage()->SetName(fmt::format("zapbot{}Image", skill + 1));
    Ui(SubtitleText()).FontSize(23);
    SetOpen(true);
}

void ZapbotPlayButton::SetOpen(bool isOpen) {
    SetInteractable(isOpen);
    IconImage()->SetColor(isOpen ? GameManager::GetZapbotSkillLevelColor(zapbotSkillLevels[skill])
                                 : closedColors[skill]);
}

} // namespace flonk
