#include "screens/level/readouts/TitleButton.h"

#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "kit/Typography.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

constexpr double autoToggleLevelTitleDeltaTime = 7;
constexpr unsigned patientPressCount = 10;
constexpr std::size_t titleLine = 1;
constexpr std::array altTitles{"ouch, quit it", "don't you have anything better to do?", "srsly, you have a problem",
                               "just play the game!"};

} // namespace

TitleButton::TitleButton() {
    auto ui = Ui(this).Gap(0).Pad(14, 10).OnClick({this, &TitleButton::TitleButtonPressed});
    levelNumberText = ui.Text("levelNumberText").FontSize(24).Tint(palette::gold);
    // A level of many goals lists them all here, in lines set close so that they stay readable in the box.
    levelNameText = ui.Paragraph("levelNameText").FontSize(20).Height(92);
    levelNameText->EditStyle().lineSpacing = 1;
    KeepLineReadable(1);
}

// The line shrinks to fit its box no further than the readable size, and a player's title of one long word is broken
// there rather than shrunk past it. The goal column is scaled down as a whole to fit the window, so both are set for
// the size that the line is drawn at.
void TitleButton::KeepLineReadable(float drawnScale) {
    const float floor = readableSize / (drawnScale > 0 ? drawnScale : 1);
    if (levelNameText->Style().minSize == floor && levelNameText->Style().wordBreakSize == floor)
        return;
    TextStyle& style = levelNameText->EditStyle();
    style.minSize = floor;
    style.wordBreakSize = floor;
}

void TitleButton::ArrangeChildren(Layout::Children children, const Rect& bounds) {
    KeepLineReadable(ToWorld().Scale().y);
    PanelButton::ArrangeChildren(children, bounds);
}

void TitleButton::Init(unsigned levelNumber, const std::string& levelTitle, const std::string& goalsDesc,
                       const std::string& dataSourceDesc, bool enableTitleRichText) {
    lines = {goalsDesc, levelTitle, dataSourceDesc};
    titleIsRichText = enableTitleRichText;
    levelNumberText->SetText(Localize("level") + " " + std::to_string(levelNumber));
    levelNameText->SetRichText(false);
    levelNameText->SetText(goalsDesc);
    titleDispIndex = 0;
    autoToggleLevelTitle = true;
    autoToggleLevelTitleTime = Time::Now() + autoToggleLevelTitleDeltaTime;
}

// Only the title line may have colour tags of ours, which name the game's founder; whatever a player typed in it
// comes escaped, so that it shows as it was typed. The goals and the source are never read for tags.
void TitleButton::ShowNextLine() {
    titleDispIndex = (titleDispIndex + 1) % lines.size();
    levelNameText->SetRichText(titleIsRichText && titleDispIndex == titleLine);
    levelNameText->SetText(lines[titleDispIndex]);
}

void TitleButton::OnFixedStep() {
    if (!autoToggleLevelTitle || !Time::IsReached(autoToggleLevelTitleTime))
        return;
    autoToggleLevelTitleTime = Time::Now() + autoToggleLevelTitleDeltaTime;
    ShowNextLine();
}

void TitleButton::TitleButtonPressed() {
    autoToggleLevelTitle = false;
    if (++titleButtonPressCount > patientPressCount && Random::Float() > 0.7f)
        levelNameText->SetText(Random::Pick(altTitles));
    else
        ShowNextLine();
}

} // namespace flonk
