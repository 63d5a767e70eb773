/*
 * Holds the shared lower part of the event cards, a status line and a closing button, and the
 * callback that runs on closing. Subclasses fill the card in their constructors and call Open
 * before they touch the status text, which does not exist until then.
 */
#include "screens/level/events/EventLevelCard.h"

#include <algorithm>

#include "board/Board.h"
#include "board/IBoardProtocol.h"
#include "events/coins/CoinEventManager.h"
#include "hub/language/Localize.h"
#include "kit/Ui.h"
#include "screens/level/events/CoinLevelButton.h"

namespace flonk {

EventLevelCard::EventLevelCard() : Modal(720) {}

void EventLevelCard::Open(VoidDelegate callback) {
    doneCallback = std::move(callback);
    // Built on the first opening rather than in the constructor, so that these parts land below
    // what the subclass has added; later openings reuse them.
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

void EventLevelCard::ShowCoinStatus(const CoinEventManager& event, const Board& board, const CoinLevelButton& button,
                                    const std::string& collectedEnglish, const std::string& allDoneText) {
    const unsigned most = button.GetMaxFestCoinCount();
    // The cap keeps the unsigned subtraction from wrapping if more is banked than the level holds.
    // With 2 of 5 banked, the line counts this try's coins out of 3.
    const unsigned remaining =
        most - std::min(event.GetLevelFestCoinCount(board.GetBoardProtocol().GetLevelId()), most);
    levelStatusText->SetText(
        remaining == 0 ? allDoneText : StatusText(collectedEnglish, button.GetCollectedFestCoinCount(), remaining));
}

} // namespace flonk
