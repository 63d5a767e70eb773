#pragma once

#include <array>
#include <memory>

#include "kit/Modal.h"
#include "screens/ScreenDelegates.h"

namespace flonk {

class BoardPreviewUI;
class ZapbotPlayButton;
struct LevelCompletionSpec;
struct LevelData;

// What every card of a playable level has: its number and title, a small preview that opens into a large one, its
// goals and the player's results. A subclass adds its own rows and buttons, and an Init that starts with FillLevel.
class LevelCard : public Modal {
public:
    void PreviewButtonPressed();
    void PlayButtonPressed() { SendAction("play"); }
    void CancelButtonPressed() { SetActive(false); }

    void OnHidden() override;

protected:
    LevelCard();

    // Fills the card for a level of the current suite; the number follows the English heading. False, and the card
    // should stay shut, when the suite has no such level.
    bool FillLevel(const std::string& heading, unsigned number, const LevelCompletionSpec& record,
                   LevelActionButtonDelegate callback);

    // The tick and the line of a level that is won or lost as a whole, unlike a versus level.
    void ShowCompletion(const LevelCompletionSpec& record);
    void ShowTopScore(unsigned score);

    void AddPlayButton(Widget& parent);
    std::array<Ref<ZapbotPlayButton>, 3> AddZapbotPlayButtons(Widget& row);
    void PlayAgainstZapbot(const std::string& skillLevel);
    void SendAction(const std::string& action) const { levelActionButtonCallback(levelNumber, action); }

    std::shared_ptr<const LevelData> levelData;

    // Columns: the heading; all that lies below it; and, inside that, what stands beside the preview.
    Ref<Widget> headingPanel;
    Ref<Widget> levelPanel;
    Ref<Widget> detailPanel;

    Ref<Label> levelGoalsText;
    Ref<Label> levelScoreText;

private:
    void BuildPreviews(Widget& smallSlot);

    Ref<Label> levelNumberText;
    Ref<Label> levelNameText;
    Ref<Label> levelPlaysText;
    Ref<Widget> completionRow;
    Ref<Image> levelCompletionImage;
    Ref<Label> levelCompletionStatusText;
    Ref<Button> boardPreviewButtonSmall;
    Ref<Button> boardPreviewButtonLarge;
    Ref<BoardPreviewUI> boardPreviewUISmall;
    Ref<BoardPreviewUI> boardPreviewUILarge;

    unsigned levelNumber = 0;
    LevelActionButtonDelegate levelActionButtonCallback;
    bool needBoardPreviewLargeInit = false;
};

} // namespace flonk
