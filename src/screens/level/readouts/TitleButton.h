#pragma once

#include <array>

#include "kit/PanelButton.h"

namespace flonk {

class Label;

// The level's number, over a line that shows its goals, its title and its source in turn: by itself until the player
// taps it, and then on each tap. It answers back to a player who keeps tapping.
class TitleButton : public PanelButton {
public:
    TitleButton();

    void Init(unsigned levelNumber, const std::string& levelTitle, const std::string& goalsDesc,
              const std::string& dataSourceDesc, bool enableTitleRichText);

    void OnFixedStep() override;

protected:
    void ArrangeChildren(Layout::Children children, const Rect& bounds) override;

private:
    void KeepLineReadable(float drawnScale);
    void TitleButtonPressed();
    void ShowNextLine();

    Ref<Label> levelNumberText;
    Ref<Label> levelNameText;
    std::array<std::string, 3> lines;
    bool titleIsRichText = false;
    std::size_t titleDispIndex = 0;
    unsigned titleButtonPressCount = 0;
    bool autoToggleLevelTitle = true;
    double autoToggleLevelTitleTime = 0;
};

} // namespace flonk
