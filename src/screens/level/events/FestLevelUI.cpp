/*
 * Shows the fest's title between two copies of its picture, then the status of the current try.
 * The constructor lays out empty widgets and Init fills them from the fest manager on each
 * opening, so they follow the fest of the moment.
 */
#include "screens/level/events/FestLevelUI.h"

#include "board/Board.h"
#include "events/coins/FestManager.h"
#include "hub/GameManager.h"
#include "kit/Ui.h"
#include "screens/level/events/FestLevelButton.h"

namespace flonk {

FestLevelUI::FestLevelUI() {
    const auto ui = Ui(card);
    auto title = ui.Row(16).Named("titleRow");
    festImage = title.Picture("festImage", {}, 90);
    festTitleText = title.Title("festTitleText").FontSize(38).Wrap().Grow();
    festImage2 = title.Picture("festImage2", {}, 90);
}

void FestLevelUI::Init(Ref<Board> board, VoidDelegate callback) {
    const FestManager& fest = GameManager::GetFestManager();
    festImage->SetSprite(fest.GetFestSprite());
    festImage2->SetSprite(fest.GetFestSprite());
    festTitleText->SetText(fest.GetFestDisplayTitle());
    // Must come before ShowCoinStatus, because the first Open creates the label that it writes to.
    // Without a board or a fest button the status is left untouched.
    Open(std::move(callback));

    // The fest's cheer for a level with nothing left to collect reads the same in every language.
    if (const Ref<FestLevelButton> button = board ? board->GetFestButton() : nullptr)
        ShowCoinStatus(fest, *board, *button, "collected on this level try:",
                       "all festival items already collected on previous level tries -- nice work!");
}

} // namespace flonk
