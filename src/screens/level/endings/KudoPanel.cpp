/*
 * Reveals a list of kudos line by line: AddNextKudoButton adds one, plays its sound and schedules
 * itself again until the list ends or the panel is hidden.
 */
#include "screens/level/endings/KudoPanel.h"

#include "board/Board.h"
#include "screens/level/endings/KudoButton.h"

namespace flonk {
namespace {

constexpr float sequenceWaitTime = 0.5f;

} // namespace

KudoPanel::KudoPanel() {
    MakeInset();
    SetLayout({.kind = Layout::Kind::Column, .padding = {24, 12}, .align = anchor::top});
}

void KudoPanel::Init(std::vector<KudoSpec> initKudoList, Ref<Board> initBoard) {
    // A call still pending from an earlier list would run beside the new chain and bring the lines
    // too fast.
    CancelCalls("AddNextKudoButton");
    DestroyChildren();
    board = initBoard;
    kudoList = std::move(initKudoList);
    sequenceIndex = 0;
    SetHeight(KudoButton::height * static_cast<float>(kudoList.size()) + GetLayout().padding.Total().y);
    AddNextKudoButton();
}

void KudoPanel::AddNextKudoButton() {
    // Being hidden ends the chain for good, so the panel must be shown before Init.
    if (!IsShown() || sequenceIndex >= kudoList.size())
        return;
    const KudoSpec& kudo = kudoList[sequenceIndex++];
    Add<KudoButton>("kudoButton")->Init(kudo);
    if (kudo.kudoFlavor == "x")
        board->PlaySoundKhc();
    else
        board->PlaySoundChk();
    CallAfter("AddNextKudoButton", sequenceWaitTime, [this] { AddNextKudoButton(); });
}

} // namespace flonk
