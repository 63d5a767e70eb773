#pragma once

#include "hub/player/LevelTrySpec.h"
#include "kit/GlossButton.h"

namespace flonk {

struct LevelData;

class EventBadge;
class LevelButton;

using LevelButtonDelegate = Callback<unsigned /* levelNumber */, LevelCompletionSpec, Ref<LevelButton>>;

// One entry of the level column: a level of the current suite with its marks or, with number 0, a special entry.
// Besides a level's own results, the status may be "locked" or "special".
class LevelButton : public GlossButton {
public:
    static constexpr float height = 74;

    LevelButton();

    // The key status is "keyGold", "keyGray" or empty; the cloud status is "shared" or empty.
    void Init(unsigned initLevelNumber, const std::string& initLevelName,
              const LevelCompletionSpec& initLevelCompletionSpec, const std::string& initKeyStatus,
              const std::string& initCloudStatus, LevelButtonDelegate initCallback, bool animateStatusImage);

    LevelCompletionSpec GetLevelCompletionSpec() const { return levelCompletionSpec; }
    void UpdateLevelShared(bool newIsShared);
    // Shows the cloud as the record has it now, for one of the player's own levels.
    void RefreshLevelShared();
    EventBadge& GetEventBadge() const { return *festPanel; }

    // The border flashes for a while, or pulses for good.
    void ActivateHighlight(float highlightDeltaTime);
    void ActivateGlow();
    bool IsGlowing() const { return glowStartTime > 0; }

    void OnPress();
    void OnFixedStep() override;

private:
    void ShowTexts(const std::string& levelName);
    void ShowVersusMarks();
    void ShowEventBadge(const LevelData& level);
    void PulseBorder(double since, float pingPongFactor);

    Ref<Widget> numberPlate;
    Ref<Label> levelNumberText;
    Ref<Label> levelNameText;
    Ref<Widget> marks;
    Ref<Image> borderImage;
    Ref<Image> cloudImage;
    Ref<EventBadge> festPanel;

    unsigned levelNumber = 0;
    LevelCompletionSpec levelCompletionSpec;
    LevelButtonDelegate callback;
    double highlightStartTime = 0;
    double highlightEndTime = 0;
    double glowStartTime = 0;
};

} // namespace flonk
