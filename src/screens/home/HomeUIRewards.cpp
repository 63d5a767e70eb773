// Where the rewards and the timed events stand on the home screen.

#include "engine/ui/FitBox.h"
#include "kit/Ui.h"
#include "screens/home/HomeUI.h"

namespace flonk {

void HomeUI::BuildRewards(Widget& column) {
    auto ui = Ui(&column);
    auto panel = ui.Panel("rewardsPanel").Grow().Pad({0, 0, 14, 12}).Gap(4);
    panel.Text("rewardTitleText", "rewards").Tint(palette::softText);
    rewardButtonContainer =
        Ui(panel.Stack().Grow().List("rewardList", 8).Fill()->Content()).Named("rewardButtonContainer");
    rewardTotalCountText = panel.Caption("rewardTotalCountText").FontSize(18);

    dailyRewardButton = ui.Button("dailyRewardButton", "daily reward", palette::orange).Icon("gift").Hidden();
    restoreProgressButton =
        ui.Button("restoreProgressButton", "progress restored!", palette::teal).Icon("star").Hidden();
    restoreProgressButton->SetInteractable(false);
}

// One or two events run at a time as a rule. When there are more, their buttons shrink to share the room.
void HomeUI::BuildEventButtons(Widget& column) {
    auto room = Ui(&column).Stack().Grow().Add<FitBox>("eventRoom", anchor::top).Fill();
    eventButtonContainer = room.Column(8).Named("eventButtonContainer");
}

} // namespace flonk
