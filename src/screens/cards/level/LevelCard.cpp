/*
 * Builds the common frame of a level card, with heading, board preview, goals, results and a close
 * button, and leaves panels where derived cards add their own parts. FillLevel must succeed before
 * the other methods are used, as it sets the level, the callback and the starting state of the
 * labels. The small preview is drawn at once and the large one only when first opened. Hiding the
 * card releases both previews.
 */
#include "screens/cards/level/LevelCard.h"

#include "engine/base/Log.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/levels/LevelSource.h"
#include "hub/player/LevelTrySpec.h"
#include "kit/Ui.h"
#include "screens/cards/level/VersusMarks.h"
#include "screens/cards/level/ZapbotPlayButton.h"
#include "screens/preview/BoardPreviewUI.h"

namespace flonk {
namespace {

constexpr float smallPreviewSide = 330;
constexpr float largePreviewSide = 780;
constexpr Color largePlateColor = Color::Hex(0x191a42);

} // namespace

LevelCard::LevelCard() : Modal(920) {
    const auto heading = Ui(card).Column(2).Pad(24, 0).Mask();
    levelNumberText = heading.Caption("levelNumberText").FontSize(24);
    levelNameText = heading.Title("levelNameText").MaxHeight(56);
    headingPanel = heading;

    // Holds all that stands below the heading, so a derived card can swap it for another panel by
    // hiding this one.
    const auto body = Ui(card).Column(16).Named("levelPanel");
    const auto row = body.Row(22);
    BuildPreviews(*row.Stack().Size(smallPreviewSide, smallPreviewSide));
    levelPanel = body;

    const auto details = row.Column(8).Grow().MinSize(400, 0);
    levelGoalsText =
        details.Well().Mask().Pad(18, 14).Paragraph("levelGoalsText").FontSize(26).Tint(palette::gold).MaxHeight(150);
    levelPlaysText = details.Caption("levelPlaysText");
    levelScoreText = details.Caption("levelScoreText");
    // Starts hidden and is turned on by ShowCompletion for a victory.
    const auto completion = details.Row(8).Hidden();
    levelCompletionImage = completion.Picture("levelCompletionImage", Sprite("home/earned"), 40);
    levelCompletionStatusText = completion.Text("levelCompletionStatusText").FontSize(23).Tint(palette::lime);
    completionRow = completion;
    detailPanel = details;

    AddCloseButton({this, &LevelCard::CancelButtonPressed}, "cancelButton");
}

void LevelCard::BuildPreviews(Widget& smallSlot) {
    // Both previews share this listener, since a press on either swaps the two.
    const Listener<> swap{this, &LevelCard::PreviewButtonPressed};
    const auto small = Ui(&smallSlot).Add<Button>("boardPreviewButtonSmall", palette::well, 20).OnClick(swap);
    boardPreviewUISmall = small.Add<BoardPreviewUI>("boardPreviewUISmall", smallPreviewSide);
    boardPreviewButtonSmall = small;

    // The large one takes the whole screen, so that a tap anywhere puts it away.
    const auto large = Ui(this).AddHidden<Button>("boardPreviewButtonLarge", palette::shade).Fill().OnClick(swap);
    const auto plate = large.Add<Panel>("boardPreviewPanelLarge", largePlateColor).Hug().Pad(12);
    boardPreviewUILarge = plate.Add<BoardPreviewUI>("boardPreviewUILarge", largePreviewSide);
    boardPreviewButtonLarge = large;
}

void LevelCard::AddPlayButton(Widget& parent) {
    const auto button = Ui(&parent).Button("playButton", "play", palette::green).Icon("play").Height(88);
    Ui(button->TitleText()).FontSize(36);
    button.OnClick({this, &LevelCard::PlayButtonPressed});
}

// Button names count from 1 and skills from 0, so playButton1 plays zapbotSkillLevels[0].
std::array<Ref<ZapbotPlayButton>, 3> LevelCard::AddZapbotPlayButtons(Widget& row) {
    std::array<Ref<ZapbotPlayButton>, 3> buttons;
    for (std::size_t skill = 0; skill < buttons.size(); ++skill) {
        buttons[skill] = row.Add<ZapbotPlayButton>(fmt::format("playButton{}", skill + 1), skill);
        // The index is captured by value; by reference, it would outlive the loop variable it
        // points to.
        buttons[skill]->clicked.Add({this, [this, skill] { PlayAgainstZapbot(zapbotSkillLevels[skill]); }});
    }
    return buttons;
}

// Returns false if there is no level of this number. By then levelData is already null while the
// labels still show the level before, so the caller must not go on to show the card.
bool LevelCard::FillLevel(const std::string& heading, unsigned number, const LevelCompletionSpec& record,
                          LevelActionButtonDelegate callback) {
    LevelDataManager& library = GameManager::GetLevelDataManager();
    levelData = library.GetLevelData(number);
    if (!levelData) {
        Log("***LevelCard.FillLevel the suite has no level {}", number);
        return false;
    }
    levelNumber = number;
    levelActionButtonCallback = std::move(callback);

    levelNumberText->SetText(fmt::format("{} {}", Localize(heading), number));
    levelNameText->SetText(levelSources::LevelText(library.GetLevelDataSource(), levelData->title));
    levelGoalsText->SetText(library.GetGenericLevelGoalSummaryText(*levelData));
    levelPlaysText->SetText(Utils::GetLevelPlayStatusText(record.tryCount));
    // Cleared first, or a level without a score would keep the one of the level shown before.
    levelScoreText->SetText("");
    if (record.score > 0)
        ShowTopScore(record.score);
    completionRow->SetActive(false);

    // Puts the small preview back in case the card was last left with the large one open.
    boardPreviewButtonSmall->SetActive(true);
    boardPreviewButtonLarge->SetActive(false);
    boardPreviewUISmall->Init(*levelData);
    // Set on each fill, so that the large preview is drawn for the new level at its first opening
    // and not again at later ones.
    needBoardPreviewLargeInit = true;
    return true;
}

void LevelCard::ShowTopScore(unsigned score) {
    levelScoreText->SetText(Localize("your top score:") + " " + Utils::GetUintString(score));
}

// Call it after FillLevel, which hides the row and may write a score. A victory brings up the row,
// a defeat or an abort leaves the score line alone, and any other status, such as an empty one,
// blanks it.
void LevelCard::ShowCompletion(const LevelCompletionSpec& record) {
    if (record.status == "victory") {
        levelCompletionStatusText->SetText(Localize("you have completed this level"));
        completionRow->SetActive(true);
    } else if (record.status != "defeat" && record.status != "abort") {
        levelScoreText->SetText("");
    }
}

void LevelCard::PreviewButtonPressed() {
    // The exchange reads the mark and clears it in one step, so a second opening skips the
    // drawing.
    if (std::exchange(needBoardPreviewLargeInit, false))
        boardPreviewUILarge->Init(*levelData);
    // FillLevel leaves exactly one of the two active, and flipping both keeps it so.
    boardPreviewButtonSmall->SetActive(!boardPreviewButtonSmall->IsActive());
    boardPreviewButtonLarge->SetActive(!boardPreviewButtonLarge->IsActive());
}

void LevelCard::PlayAgainstZapbot(const std::string& skillLevel) {
    // Without a callback nothing would start, so the stored skill level is left untouched.
    if (!levelActionButtonCallback)
        return;
    // Set before the press is passed on, so that the game starts against the chosen skill.
    GameManager::SetZapbotSkillLevel(skillLevel);
    PlayButtonPressed();
}

// The large preview may never have been opened, and is released all the same. After this,
// FillLevel has to run again before the card shows a board.
void LevelCard::OnHidden() {
    boardPreviewUISmall->DeInit();
    boardPreviewUILarge->DeInit();
}

} // namespace flonk
