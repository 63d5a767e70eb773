#pragma once

#include "engine/scene/Listeners.h"
#include "engine/ui/Widget.h"

namespace flonk {

class DailyRewardUI;
class GlossButton;
class HomeUI;
struct WebTimestampSpec;

// Asks the server for its date every hour. While a daily reward is due, a button that collects it stands in the
// place of the game's name.
class DailyRewardOffer : public Node {
public:
    DailyRewardOffer(Ref<HomeUI> homeUI, Ref<Widget> splashButton, Ref<GlossButton> dailyRewardButton);

    // Puts the game's name back.
    void Withdraw();

    void OnFixedStep() override;

    // The timed events have been set to the server's clock.
    ListenerList<> officialTimeListeners;

private:
    void DailyRewardButtonPressed();
    void CheckDailyReward(bool claim);
    void OnServerTimestamp(bool claim, const WebTimestampSpec& reply, std::string error);
    void ShowButton(bool isOffered);

    Ref<HomeUI> homeUI;
    Ref<Widget> splashButton;
    Ref<GlossButton> dailyRewardButton; // interactable only while a reward waits for a press
    Ref<DailyRewardUI> dailyRewardUI;
    double nextDailyRewardTimerUpdate = 0;
    bool isWaitingForInternet = false;
};

} // namespace flonk
