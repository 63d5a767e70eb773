/*
 * Builds a bubble with a pointed tail and fills it with pictures of what one emitter gives. Init
 * fills, scales, shows and places the bubble, then sets a deadline in deInitTime. OnFixedStep
 * watches that deadline and calls DeInit, which hides the bubble and forgets the emitter.
 * ShowItems and SetPopoverPosition read emitter and board, so both must be set before either runs.
 */
#include "screens/level/EmitterInfoUI.h"

#include "board/Board.h"
#include "board/Emitter.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Time.h"
#include "hub/themes/ItemVocabulary.h"
#include "kit/ItemPicture.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

constexpr float innerPanelBaseHeight = 55;
constexpr float innerPanelBaseWidth = 12;
constexpr float innerPanelWidthDelta = 32;
constexpr float innerPanelMinWidth = 80;
constexpr std::size_t specialSlotCount = 6;
constexpr double deInitDelay = 2;
constexpr float distanceFromCell = 44;

} // namespace

EmitterInfoUI::EmitterInfoUI(Side side) {
    const float away = side == Side::Above ? 1.0f : -1.0f;
    auto ui = Ui(this).Pin(anchor::center);
    auto tail =
        ui.Add<Image>("tail", palette::gold, 3.0f).Size(20, 20).Pin(anchor::center, {0, away * distanceFromCell});
    tail->SetRotation(45);

    auto bubble = ui.Add<Panel>("innerPanel", palette::card).AsRow(0).Pad(0);
    // The 2 taken off makes the bubble overlap the tail: its centre lies at 44 + 27.5 - 2 = 69.5,
    // so its near edge is at 42, just past the tail's centre at 44.
    bubble.Pin(anchor::center, {0, away * (distanceFromCell + innerPanelBaseHeight / 2 - 2)});
    bubble->cornerRadius = 16;
    bubble->rimColor = palette::gold;
    bubble->blocksPointer = false;
    innerPanel = bubble;
}

void EmitterInfoUI::Init(Ref<Emitter> newEmitter, Ref<Board> newBoard) {
    if (IsActive() && newEmitter == emitter) {
        DeInit();
        return;
    }
    emitter = newEmitter;
    board = newBoard;
    ShowItems();
    // The longer side of the board sets the scale: 8 by 8 gives 1, and 10 by 8 gives 0.8.
    SetScale(8.0f / static_cast<float>(std::max(board->GetBoardCols(), board->GetBoardRows())));
    SetActive(true);
    SetPopoverPosition();
    deInitTime = Time::Now() + deInitDelay;
}

void EmitterInfoUI::ShowItems() {
    const auto addPicture = [this](const std::string& flavor, const std::string& color) {
        innerPanel->Add<ItemPicture>("itemImage", innerPanelWidthDelta)->Show(flavor, color);
    };
    innerPanel->DestroyChildren();
    // Going through playableColors gives the pictures a fixed order and one picture for a colour
    // that the emitter lists several times.
    for (const std::string& color : playableColors)
        if (std::ranges::count(emitter->GetItemColorList(), color) > 0)
            addPicture("symbol", color);
    // Specials after the sixth are left out. Their colours go through the board's scramble
    // mapping, while the plain colours above are shown as listed.
    const std::vector<EmitItemSpec>& specials = emitter->GetEmitItemSpecList();
    for (std::size_t slot = 0; slot < std::min(specials.size(), specialSlotCount); ++slot)
        addPicture(specials[slot].flavor, board->GetColorScrambleMapping(specials[slot].color));

    // Two pictures need 12 + 2 * 32 = 76, which is raised to the minimum of 80; three need 108.
    const float width = innerPanelBaseWidth + innerPanelWidthDelta * static_cast<float>(innerPanel->ChildCount());
    innerPanel->SetSize({std::max(innerPanelMinWidth, width), innerPanelBaseHeight});
}

void EmitterInfoUI::SetPopoverPosition() {
    SetWorldPosition(Camera::Main().WorldToCanvas(board->GetWorldXYFromCR(emitter->GetCol(), emitter->GetRow())));
}

void EmitterInfoUI::DeInit() {
    deInitTime = 0;
    emitter = nullptr;
    SetActive(false);
}

void EmitterInfoUI::OnFixedStep() {
    // Zero means that no deadline is set, so a closed bubble is not closed again at each step.
    if (deInitTime > 0 && Time::IsReached(deInitTime))
        DeInit();
}

} // namespace flonk
