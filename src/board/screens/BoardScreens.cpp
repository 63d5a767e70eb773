// The board's own operations that do nothing but open, fit or ask a screen.
#include "board/BoardPlayState.h"
#include "board/BoardSceneRefs.h"
#include "board/Emitter.h"
#include "board/IBoardProtocol.h"
#include "hub/language/Localize.h"
#include "screens/cards/chapter/ChapterKeyDetailUI.h"
#include "screens/cards/cloud/CloudLevelFlagUI.h"
#include "screens/level/EmitterInfoUI.h"
#include "screens/level/ReadoutUI.h"
#include "screens/level/powerups/LevelPowerupUI.h"
#include "screens/level/powerups/PowerupActivateUI.h"

namespace flonk {
namespace {

constexpr float maxSidePanelScale = 1.4f;
constexpr float goalPanelMargin = 40;

float ScaleToFill(Vec2 content, Vec2 room) {
    float scale = content.x != 0 ? room.x / content.x : 1;
    if (content.y != 0)
        scale = std::min(scale, room.y / content.y);
    return std::clamp(scale, 1.0f, maxSidePanelScale);
}

} // namespace

Ref<ReadoutUI> Board::GetReadoutUI() const {
    return sceneRefs->readoutUI;
}

// A scene without a centre panel has nothing to wait for and counts as laid out; otherwise the
// panel's width must have risen above zero.
bool Board::IsLaidOut() const {
    return !sceneRefs->centerUIPanel || sceneRefs->centerUIPanel->Width() > 0;
}

void Board::AdjustLRPanels() {
    const BoardSceneRefs& refs = *sceneRefs;
    if (refs.goalPanel && refs.leftUIPanel) {
        // The height depends on the width, so it is asked for at the current one. The margin
        // counts as content, so the scale leaves room for it too.
        const float width = refs.goalPanel->Width();
        const Vec2 content{width, refs.goalPanel->HeightFor(width) + goalPanelMargin};
        refs.goalPanel->SetScale(ScaleToFill(content, refs.leftUIPanel->Size()));
    }
    if (refs.powerupUI && refs.rightUIPanel) {
        // The scale goes on the powerup panel's parent, and the control panel copies it so that
        // the two grow alike.
        Widget& holder = *refs.powerupUI->ParentWidget();
        holder.SetScale(ScaleToFill(holder.Size(), refs.rightUIPanel->Size()));
        if (refs.controlPanel)
            refs.controlPanel->SetScale(holder.Scale());
    }
}

bool Board::IsBonusGoalReached() const {
    return sceneRefs->readoutUI && sceneRefs->readoutUI->IsBonusGoalReached();
}

void Board::DeInitVersusReadouts() {
    if (IsVersusLevel() && sceneRefs->readoutUI)
        sceneRefs->readoutUI->DeInitVersusReadouts();
}

void Board::UpdateHoverInfo(const std::string& info) {
    if (sceneRefs->readoutUI)
        sceneRefs->readoutUI->UpdateHoverInfo(info);
}

void Board::ShowEmitterInfo(Ref<Emitter> emitter) {
    if (!emitter || AllPlayerLevelGoalsReached())
        return;
    // A spawner falls back on the common panel when the scene has no separate one; with neither,
    // nothing opens.
    const bool hasOwnPanel = emitter->IsSpawner() && sceneRefs->spawnEmitterInfoPanel;
    if (const Ref<EmitterInfoUI>& panel = hasOwnPanel ? sceneRefs->spawnEmitterInfoPanel : sceneRefs->emitterInfoPanel)
        panel->Init(emitter, this);
}

void Board::ShowPowerupActivatePanel(const std::string& powerupActivateDesc, VoidDelegate cancelCallback) {
    state->shuffle.isFailMessageShown = false;
    if (sceneRefs->powerupActivateUI)
        sceneRefs->powerupActivateUI->Show(Localize(powerupActivateDesc), std::move(cancelCallback));
}

void Board::HidePowerupActivatePanel() {
    state->shuffle.isFailMessageShown = false;
    if (sceneRefs->powerupActivateUI)
        sceneRefs->powerupActivateUI->Hide();
}

void Board::PauseToFlagLevel() {
    // The canvas is checked before the pause begins, because its callback is what resumes the
    // level, whether or not a flag was saved.
    if (!sceneRefs->flagLevelCanvas || !CanPause())
        return;
    BeginPause(false);
    sceneRefs->flagLevelCanvas->Init(boardProtocol->GetLevelId(), WhileAlive([this](bool isFlagSaved) {
                                         if (isFlagSaved && sceneRefs->readoutUI)
                                             sceneRefs->readoutUI->NotifyLevelFlagged();
                                         ResumeLevelTry();
                                     }));
}

void Board::PauseToShowChapterKeyInfo() {
    if (!sceneRefs->chapterKeyDetailCanvas || !CanPause())
        return;
    BeginPause(false);
    sceneRefs->chapterKeyDetailCanvas->Init(this, WhileAlive([this] { ResumeLevelTry(); }));
}

} // namespace flonk
