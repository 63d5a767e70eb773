#include "app/EditLevelScene.h"

#include "board/BoardSceneRefs.h"
#include "developer/DeveloperTools.h"
#include "editor/EditBoard.h"
#include "kit/Backdrop.h"
#include "kit/Curtain.h"
#include "server/WebManager.h"

namespace flonk {

void BuildEditLevelScene(Node& root) {
    root.Add<WebManager>("webManager");
    const auto board = root.Add<EditBoard>("board");

    BoardSceneRefs& refs = board->GetSceneRefs();
    refs.backgroundSprite = root.Add<Backdrop>("backgroundSprite", Color::Hex(0x35609c));
    refs.curtainPanel = root.AddHidden<Curtain>("curtainPanel");
    DeveloperTools::AddToEditor(root, board);
}

} // namespace flonk
