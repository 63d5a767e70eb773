/*
 * Fills a scrolling list with one button per map entry and leads the player to a suggested one.
 * ShowMap prepares a lead and blocks input, but nothing moves until DoAutoScrollClickLevelButton
 * is called. From there the lead passes through a short delay, the scroll, an optional highlight
 * and an optional press, with its state held in one struct. CancelAutoScrollClickLevelButton is
 * the common exit, which drops pending calls and gives input back.
 */
#include "screens/home/LevelColumn.h"

#include <map>

#include "engine/base/Reset.h"
#include "engine/scene/Time.h"
#include "hub/GameManager.h"
#include "kit/Ui.h"
#include "screens/home/ChapterStrip.h"

namespace flonk {
namespace {

constexpr float scrollDelay = 0.25f;
constexpr float scrollToLevelButtonDeltaTime = 1.5f;
constexpr float highlightDeltaTime = 0.6f;

constexpr float entryGap = 9;
constexpr float endMargin = 12;

// Keyed by level source and kept outside the class, so that positions outlive any one column.
std::map<std::string, float> levelPackScrollPosMap;

const OnReset forgetScrollPositions([] { levelPackScrollPosMap.clear(); });

} // namespace

LevelColumn::LevelColumn() {
    auto ui = Ui(this).AsRow(0).Pad(0, 3);
    scrollView = ui.List("scrollView", entryGap).Grow();
    scrollView->showsBar = false;
    levelButtonContainer = Ui(scrollView->Content()).Named("levelButtonContainer").Pad(15, endMargin);
    levelPackProgressContainer = ui.Stack().Add<ChapterStrip>("levelPackProgressContainer", scrollView).Hidden();
    inputBlockingPanel = ui.AddHidden<Widget>("inputBlockingPanel").Fill();
    inputBlockingPanel->blocksPointer = true;
}

// The buttons are collected in the order of the entries, so a suggestion's entryIndex can be used
// directly on them.
void LevelColumn::ShowMap(const ChapterMap& map) {
    ClearLevels();
    std::vector<Ref<LevelButton>> buttons;
    for (const ChapterEntry& entry : map.entries) {
        buttons.push_back(levelButtonContainer->Add<LevelButton>("levelButton" + std::to_string(entry.levelNumber)));
        buttons.back()->Init(entry.levelNumber, entry.name, entry.completion, entry.keyStatus, entry.cloudStatus,
                             HandlerFor(entry.kind), entry.isNewlyWon);
    }
    ShowStrip(map.entries);

    // With a suggestion of the map's own the list starts at the top, where ClearLevels put it.
    // Otherwise the saved position comes back first, and a fallback suggestion scrolls on from
    // there.
    if (!map.suggestion)
        RestoreLevelPackScrollPos();
    if (const auto suggestion = map.suggestion ? map.suggestion : map.GetFallbackSuggestion())
        SetScrollClickLevelButton(buttons[suggestion->entryIndex], suggestion->click);
}

LevelButtonDelegate LevelColumn::HandlerFor(ChapterEntry::Kind kind) {
    return WhileAlive([this, kind](unsigned levelNumber, LevelCompletionSpec completion, Ref<LevelButton> button) {
        if (kind == ChapterEntry::Kind::PrevBatch)
            prevBatchPressed.Notify();
        else if (kind == ChapterEntry::Kind::NextBatch)
            nextBatchPressed.Notify();
        else
            entryPressed.Notify(levelNumber, completion, button);
    });
}

void LevelColumn::ShowStrip(const std::vector<ChapterEntry>& entries) {
    levelPackProgressContainer->ShowEntries(entries);
    // Asked after ShowEntries, since the strip's visibility depends on the entries it was given.
    const bool isShown = levelPackProgressContainer->IsActive();
    levelPackProgressContainer->ParentWidget()->EditLayout().padding = {0, isShown ? 14.0f : 0.0f, 16, 16};
}

void LevelColumn::ClearLevels() {
    // Dropping the target first keeps the cancel below from starting a glow on a button that is
    // about to be destroyed.
    lead.target = nullptr;
    CancelAutoScrollClickLevelButton();
    levelButtonContainer->DestroyChildren();
    ShowStrip({});
    scrollView->SetOffset(0);
}

// The key is the source that is current at the time of the call, so this has to run before the
// game switches to another one.
void LevelColumn::SaveLevelPackScrollPos() {
    levelPackScrollPosMap[GameManager::GetLevelDataSource()] = scrollView->Offset();
}

void LevelColumn::RestoreLevelPackScrollPos() {
    // A source without a saved position gets a new entry of 0, which is the top.
    scrollView->SetOffset(levelPackScrollPosMap[GameManager::GetLevelDataSource()]);
}

void LevelColumn::ClearLevelPackScrollPos(const std::string& dataSource) {
    levelPackScrollPosMap.erase(dataSource);
}

// Input stays blocked from here until the lead is cancelled or runs out, so a caller of ShowMap
// must see to one or the other.
void LevelColumn::SetScrollClickLevelButton(Ref<LevelButton> button, bool click) {
    inputBlockingPanel->SetActive(true);
    lead = {.target = button, .scroll = true, .click = click};
    if (click)
        suggestedWithClick.Notify();
}

void LevelColumn::DoAutoScrollClickLevelButton() {
    // The exchange makes repeated calls harmless: the first one schedules the scroll and later
    // ones find began already set.
    if (lead.scroll && !std::exchange(lead.began, true))
        CallAfter("BeginScrollToLevelButton", scrollDelay, [this] { BeginScrollToLevelButton(); });
}

void LevelColumn::BeginScrollToLevelButton() {
    lead.scrollStartTime = Time::Now();
}

void LevelColumn::OnFixedStep() {
    if (lead.scrollStartTime != 0)
        UpdateScrollToAutoClickLevelButton();
}

void LevelColumn::UpdateScrollToAutoClickLevelButton() {
    const float progress = static_cast<float>(Time::Now() - lead.scrollStartTime) / scrollToLevelButtonDeltaTime;
    const std::optional<float> goal = OffsetThatShows(*lead.target);
    // Each step blends from the current offset, not from where the scroll began, so the list
    // closes in faster as progress grows: at 0.5 half of the remaining distance goes in one step.
    // The scroll ends when the button is in view or the time is up.
    if (goal && progress <= 1)
        scrollView->SetOffset(Lerp(scrollView->Offset(), *goal, Clamp01(progress)));
    else
        EndScroll();
}

// Nothing when the button is in view. A level counts as in view only together with the entry below it.
std::optional<float> LevelColumn::OffsetThatShows(const LevelButton& button) const {
    // Rows are 74 high with gaps of 9, so the button at index 3 has its top at 3 * 83 = 249.
    const float top = button.SiblingIndex() * (LevelButton::height + entryGap);
    if (scrollView->Offset() > top)
        return top;
    const bool isSpecial = button.GetLevelCompletionSpec().status == "special";
    // For index 3 an ordinary level needs 249 + 24 + 74 + 83 = 430, a special entry 347. In a view
    // 300 high at offset 0, the ordinary level gives a goal of 430 - 300 = 130.
    const float bottom = top + 2 * endMargin + LevelButton::height + (isSpecial ? 0 : entryGap + LevelButton::height);
    if (scrollView->Offset() + scrollView->Height() < bottom)
        return bottom - scrollView->Height();
    return {};
}

void LevelColumn::EndScroll() {
    if (!lead.click) {
        CancelAutoScrollClickLevelButton();
        return;
    }
    // Clearing the start time stops the scrolling in OnFixedStep, while target and click stay set
    // for the press that follows the highlight.
    lead.scroll = false;
    lead.scrollStartTime = 0;
    lead.target->ActivateHighlight(highlightDeltaTime);
    CallAfter("AutoClickLevelButton", highlightDeltaTime, [this] { AutoClickLevelButton(); });
}

// A press taken back while the entry was lit ends the lead here too, so that the column takes taps again.
void LevelColumn::AutoClickLevelButton() {
    // Copied out because the cancel resets the lead. The cancel comes before the press, as the
    // press may rebuild the column and set up a new lead that must not be wiped.
    const Ref<LevelButton> target = lead.target;
    const bool isWanted = lead.click;
    CancelAutoScrollClickLevelButton();
    if (isWanted && !anyCompleteUnclaimedRewards)
        target->OnPress();
}

// However the lead ends, the column takes taps again and the glow still shows where it was going.
void LevelColumn::CancelAutoScrollClickLevelButton() {
    if (lead.target)
        lead.target->ActivateGlow();
    lead = {};
    CancelAllCalls();
    inputBlockingPanel->SetActive(false);
}

} // namespace flonk
