/*
 * Builds the level editor's scene. The edit board comes before the backdrop and the curtain,
 * because it holds the references through which it reaches them.
 */
#include "app/EditLevelScene.h"

#include "app/MenuPreload.h"
#include "board/BoardSceneRefs.h"
#include "board/setup/LevelPreload.h"
#include "developer/DeveloperTools.h"
#include "editor/EditBoard.h"
#include "kit/Backdrop.h"
#include "kit/Curtain.h"
#include "server/WebManager.h"

namespace flonk {

void BuildEditLevelScene(Node& root) {
    root.Add<WebManager>("webManager");
    const auto board = root.Add<EditBoard>("board");

    // A reference, not a copy: the assignments below must land in the board's own record.
    BoardSceneRefs& refs = board->GetSceneRefs();
    refs.backgroundSprite = root.Add<Backdrop>("backgroundSprite", Color::Hex(0x35609c));
    refs.curtainPanel = root.AddHidden<Curtain>("curtainPanel");
    DeveloperTools::AddToEditor(root, board);
    PreloadEveryKind(); // for the menus that step through them
    PreloadOnceShown({"editor/", "icons/", "cards/", "kit/", "board/zapped"});
}

} // namespace flonk
