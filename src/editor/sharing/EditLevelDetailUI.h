#pragma once

#include "screens/cards/level/LevelCard.h"

namespace flonk {

class AudioSource;
class CloudActionButton;
class Image;
class LevelButton;
class LevelSharingPanel;
class VersusMarks;

// The card of one of the player's own levels: play, edit, clone or delete it, or share it with other players.
class EditLevelDetailUI : public LevelCard {
public:
    EditLevelDetailUI();

    void Init(unsigned levelNumber, const LevelCompletionSpec& levelCompletionSpec, Ref<LevelButton> levelButton,
              LevelActionButtonDelegate levelActionButtonCallback, Ref<AudioSource> soundAudioSource);

private:
    void BuildVersusPanels();
    void BuildButtons();
    void ChooseSkill(std::size_t skill);
    void Act(const std::string& action);
    void DeleteLevelButtonPressed();

    Ref<VersusMarks> versusPanel;
    Ref<Widget> zapbotPanel;
    Ref<Image> zapbotImage;
    std::array<Ref<GlossButton>, 3> versusSkillButtons;
    Ref<LevelSharingPanel> sharingPanel;
    Ref<CloudActionButton> deleteButton;
    Ref<AudioSource> soundAudioSource;
    bool isVersusLevel = false;
    std::string zapbotSkillLevel;
};

} // namespace flonk
