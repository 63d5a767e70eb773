/*
 * Builds one tile as a column of day, prize picture and prize text. The status given to the
 * constructor settles its colours, whether it can be pressed and whether it has a tick. OnShown
 * then animates the tick on the unlocked tile.
 */
#include "screens/events/daily/DailyRewardButton.h"

#include "kit/Chuff.h"
#include "kit/Ui.h"
#include "screens/events/PrizeLook.h"

namespace flonk {
namespace {

constexpr float tickSeconds = 0.3f;

Color FaceOf(DailyRewardButton::Status status) {
    using enum DailyRewardButton::Status;
    return status == Unlocked ? palette::gold : status == Claimed ? palette::green : palette::navy;
}

} // namespace

DailyRewardButton::DailyRewardButton(const std::string& prizeName, Status rewardStatus, int dayNumber)
    : Button(Sprite("events/tile")), rewardStatus(rewardStatus) {
    const bool isToday = rewardStatus == Status::Unlocked;
    const Color ink = isToday ? Color::Black() : palette::text;
    // Claimed and locked tiles stay disabled, so this tint is part of their normal look.
    tints.disabled = Color();
    SetInteractable(isToday);

    auto ui = Ui(this).Tint(FaceOf(rewardStatus)).Size(tileSize.x, tileSize.y).AsColumn(10).Pad({10, 10, 12, 16});
    // Shown days count from 1: 7 reads "day 8", and -1 reads "bonus reward!".
    ui.Text("dayText").Tint(ink)->SetText(dayNumber < 0 ? Localize("bonus reward!")
                                                        : Localize("day") + " " + std::to_string(dayNumber + 1));
    auto picture = ui.Picture("rewardImage", LargePrizeSprite(prizeName), 104);
    ui.Paragraph("mainText").FontSize(20).Height(54).Tint(ink)->SetText(PrizeText(prizeName));
    claimedImage = picture.Picture("claimedImage", Sprite("home/tick"), 56).Pin(anchor::bottomRight, {22, -8});
    // Today's tile has its tick too, which OnShown needs.
    claimedImage->SetActive(rewardStatus != Status::Locked);
}

void DailyRewardButton::OnShown() {
    if (rewardStatus == Status::Unlocked)
        CallAfter("ChuffClaimedImage", tickSeconds, [this] { Chuff(*claimedImage); });
}

} // namespace flonk
