/*
 * Fills the window with a gradient, a title, a tip and the item parade, and can load the next
 * scene behind them. Init sets what depends on the level and can be used alone. InitAsync calls it
 * first, then runs LoadSceneAsync as a routine that waits before it asks the Stage for the scene.
 */
#include "screens/cards/LoadingUI.h"

#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "foundation/SortingLayers.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/unlocks/TipPanelManager.h"
#include "kit/Ui.h"
#include "screens/cards/ItemParade.h"

namespace flonk {
namespace {

constexpr int overEverything = 1000;
constexpr Gradient ground{Color::Hex(0x41379c), Color::Hex(0x1f3f8f)};
constexpr AnimationState states[] = {{"FadeIn", 0.2f, [](float t) { return Pose{.opacity = t}; }}};

} // namespace

LoadingUI::LoadingUI() : Canvas(overEverything, layers::uiOverlays) {
    blocksPointer = true;
    auto ui = Ui(this).AsColumn(18);
    ui.Title("titleText", "loading...").FontSize(54);
    subtitleText = ui.Text("subtitleText", "get ready to play!").FontSize(30).Tint(palette::gold);
    tipPanelContainer = ui.Panel("tipPanelContainer").Pad(24, 8).Hug();
    ui.Add<ItemParade>("itemParade", 56.0f, 1.1f).Pad(0, 16);

    const auto animator = Add<Animator>("animator", states);
    animator->UseRealTime();
    animator->Play("FadeIn");
}

void LoadingUI::Init(unsigned levelNumber) {
    subtitleText->SetActive(levelNumber != 0);
    // Old tips go first, so that a second Init doesn't stack them. There may be no template, and
    // then the container is hidden too.
    tipPanelContainer->DestroyChildren();
    const ObjectTemplate* tip = GameManager::GetTipPanelManager().GetRandomTipPanelTemplate(levelNumber);
    if (tip)
        tip->Create(*tipPanelContainer);
    tipPanelContainer->SetActive(tip != nullptr);
    SetActive(true);
}

void LoadingUI::InitAsync(const std::string& sceneName, unsigned levelNumber, float sceneTransitionWaitTime) {
    Init(levelNumber);
    Utils::StopwatchReset(false, sceneName);
    // Drops a load still waiting from an earlier call, so the scene asked for last wins. After
    // StartRoutine it would stop the new routine as well.
    StopAllRoutines();
    StartRoutine(LoadSceneAsync(sceneName, sceneTransitionWaitTime));
}

// The name is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the wait.
Routine LoadingUI::LoadSceneAsync(std::string sceneName, float sceneTransitionWaitTime) {
    if (sceneTransitionWaitTime > 0)
        co_await WaitSeconds(sceneTransitionWaitTime);
    Stage::LoadInBackground(sceneName);
}

void LoadingUI::Paint(Painter& painter) {
    painter.FillRect(Screen::WindowRect(), ground);
    painter.DrawSprite(Sprite("kit/vignette"), Screen::WindowRect().Grown(24));
}

} // namespace flonk
