#include "screens/events/daily/DailyRewardUI.h"

#include "events/rewards/DailyRewards.h"
#include "kit/Ui.h"
#include "screens/events/daily/DailyRewardButton.h"

namespace flonk {

DailyRewardUI::DailyRewardUI() : Modal(1080) {
    auto ui = Ui(card);
    AddTitle("here's your daily reward!");
    strip = ui.Well().Pad(4, 4).Add<ScrollView>("strip", ScrollView::Axis::Horizontal, palette::controls);
    Ui(strip->Content()).Named("rewardButtonContainer").Gap(12).Pad({12, 12, 12, 24});
    ui.Button("doneButton", "yay me", palette::green).Width(300).OnClick({this, &DailyRewardUI::DoneButtonPressed});
}

void DailyRewardUI::Init(unsigned dailyRewardSeq) {
    using enum DailyRewardButton::Status;
    const auto prizeNames = DailyRewards::PrizesOfWeek(dailyRewardSeq);
    const unsigned today = dailyRewardSeq % DailyRewards::daysPerWeek;

    auto days = Ui(strip->Content());
    days->DestroyChildren();
    Ref<Widget> targetScrollButton;
    for (unsigned day = 0; day < prizeNames.size(); ++day) {
        const auto status = day < today ? Claimed : day == today ? Unlocked : Locked;
        const auto dayNumber = static_cast<int>(dailyRewardSeq - today + day);
        auto entry = days.Add<DailyRewardButton>("dayButton", prizeNames[day], status, dayNumber);
        entry.OnClick({this, &DailyRewardUI::DoneButtonPressed});
        if (day == today)
            targetScrollButton = entry;
    }
    AddClosingEntry();
    SetActive(true);
    if (std::exchange(needScroll, false))
        ScrollToTargetButton(*targetScrollButton);
}

// Only as far as today's entry needs: an entry cut off on the left comes to the left edge, and one that would end
// less than a day and a margin before the right edge comes to the middle, as far as the strip's end allows.
void DailyRewardUI::ScrollToTargetButton(const Widget& target) {
    constexpr float margin = 15;
    const Rect view = strip->Bounds();
    const Rect entry{strip->CanvasToLocal(target.CanvasBounds().min), strip->CanvasToLocal(target.CanvasBounds().max)};
    const float left = entry.min.x - view.min.x;
    const float right = entry.max.x - view.min.x;
    const float width = entry.Width();
    if (left < 0)
        strip->SetOffset(strip->Offset() + left);
    else if (right + margin > view.Width() - (width + margin))
        strip->SetOffset(strip->Offset() + right - (view.Width() + width) / 2);
}

void DailyRewardUI::AddClosingEntry() {
    auto entry = Ui(strip->Content()).Add<Image>("nextWeekEntry", Sprite("events/tile"), palette::purple);
    entry.Size(DailyRewardButton::tileSize.x, DailyRewardButton::tileSize.y).AsColumn().Pad(10, 16);
    entry.Picture("giftImage", Sprite("events/gift"), 104);
}

} // namespace flonk
