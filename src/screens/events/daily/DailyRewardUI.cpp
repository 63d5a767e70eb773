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
    ui.Caption("hintText", "come back tomorrow for the next one");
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
        auto entry = days.Add<DailyRewardButton>("dayButton", prizeNames[day], status, dailyRewardSeq - today + day);
        entry.OnClick({this, &DailyRewardUI::DoneButtonPressed});
        if (day == today)
            targetScrollButton = entry;
    }
    AddClosingEntry();
    SetActive(true);
    ScrollToTargetButton(*targetScrollButton);
}

// The day just collected goes to the middle of the strip, as far as the strip's ends allow.
void DailyRewardUI::ScrollToTargetButton(const Widget& target) {
    strip->SetOffset(strip->OffsetOf(target));
}

void DailyRewardUI::AddClosingEntry() {
    auto entry = Ui(strip->Content()).Add<Image>("nextWeekEntry", Sprite("events/tile"), palette::purple);
    entry.Size(DailyRewardButton::tileSize.x, DailyRewardButton::tileSize.y).AsColumn().Pad(10, 16);
    entry.Picture("giftImage", Sprite("events/gift"), 104);
    entry.Paragraph("nextWeekText", "and more next week!").FontSize(20);
}

} // namespace flonk
