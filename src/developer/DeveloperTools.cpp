/*
 * Puts a "dev" button on a scene, on a canvas of its own, when developer mode is on. The button
 * loads the developer scene, toggles a level's debug strip or opens the editor's card, depending
 * on the scene. In a level the strip in turn opens the rating card, so that card is made first and
 * captured by the strip's callback.
 */
#include "developer/DeveloperTools.h"

#include "developer/DevKit.h"
#include "developer/EditLevelDevUI.h"
#include "developer/level/LevelDebugUI.h"
#include "developer/level/LevelDevUI.h"
#include "engine/Engine.h"
#include "engine/scene/Stage.h"

namespace flonk::DeveloperTools {
namespace {

// Above the cards, so that a level's tools can be opened over its victory or defeat screen.
constexpr int order = 4 * Modal::defaultOrder;

Ref<Canvas> AddDevButton(Node& root, VoidDelegate onClick) {
    const auto canvas = root.Add<Canvas>("developerCanvas", order);
    dev::Button(canvas, "developerButton", "dev", {canvas, std::move(onClick)}, palette::orange)
        .Height(38)
        .Pin({0, 0}, {4, 4});
    return canvas;
}

} // namespace

void AddToHome(Node& root) {
    if (Engine::IsDeveloperMode())
        AddDevButton(root, [] { Stage::Load(sceneName); });
}

void AddToLevel(Node& root, Ref<Board> board) {
    if (!Engine::IsDeveloperMode())
        return;
    const auto levelDevUI = root.AddHidden<LevelDevUI>("levelDevCanvas");
    // One above the strip and the button, so the card covers both when it opens.
    levelDevUI->SetSortingOrder(order + 1);
    const auto levelDebugUI = root.Add<LevelDebugUI>("levelDebugCanvas", board, [=] { levelDevUI->SetActive(true); });
    levelDebugUI->SetSortingOrder(order);
    // A bot plan carried over from an earlier level brings the strip up at once; otherwise it
    // waits for the button.
    levelDebugUI->SetActive(levelDebugUI->GetRunTestBotMasterPlan());
    AddDevButton(root, [=] { levelDebugUI->SetActive(!levelDebugUI->IsActive()); });
}

void AddToEditor(Node& root, Ref<EditBoard> editBoard) {
    if (!Engine::IsDeveloperMode())
        return;
    const auto editLevelDevUI = root.AddHidden<EditLevelDevUI>("editLevelDevCanvas", editBoard);
    AddDevButton(root, [=] { editLevelDevUI->SetActive(true); });
}

} // namespace flonk::DeveloperTools
