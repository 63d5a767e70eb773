#include "screens/level/events/EventLevelCard.h"

#include "hub/language/Localize.h"
#include "kit/Ui.h"

namespace flonk {

EventLevelCard::EventLevelCard() : Modal(720) {}

void EventLevelCard::Open(VoidDelegate callback) {
    doneCallback = std::move(callback);
    if (!levelStatusText) {
        const auto ui = Ui(card);
        levelStatusText = ui.Text("levelStatusText").FontSize(28).Wrap().Tint(palette::gold);
        ui.Button("doneButton", "got it", palette::green).OnClick({this, &EventLevelCard::DoneButtonPressed});
    }
    SetActive(true);
}

void EventLevelCard::DoneButtonPressed() {
    SetActive(false);
    std::exchange(doneCallback, {})();
}

std::string EventLevelCard::StatusText(const std::string& english, unsigned collected, unsigned remaining) {
    return Localize(english) + " " + std::to_string(collected) + " " + Localize("of") + " " + std::to_string(remaining);
}

} // namespace flonk
