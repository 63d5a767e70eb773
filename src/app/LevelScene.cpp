/*
 * Builds the scene in which a level is played. The board comes early because the readout and the
 * pause screen take it as an argument, and because it holds the references to the screens made
 * after it. Those screens are added hidden, and wait there until they are wanted.
 */
#include "app/LevelScene.h"

#include "board/Board.h"
#include "board/BoardSceneRefs.h"
#include "developer/DeveloperTools.h"
#include "kit/Backdrop.h"
#include "kit/Curtain.h"
#include "screens/cards/chapter/ChapterKeyDetailUI.h"
#include "screens/cards/cloud/CloudLevelFlagUI.h"
#include "screens/level/PauseUI.h"
#include "screens/level/ReadoutUI.h"
#include "screens/level/endings/LevelDefeatUI.h"
#include "screens/level/endings/LevelVictoryUI.h"
#include "screens/level/events/FestLevelUI.h"
#include "screens/level/events/PowerupPartyLevelUI.h"
#include "screens/level/events/StickerPartyLevelUI.h"
#include "server/WebManager.h"

namespace flonk {

void BuildLevelScene(Node& root) {
    root.Add<WebManager>("webManager");
    const auto board = root.Add<Board>("board");
    root.Add<ReadoutUI>("readoutCanvas", board, ReadoutUI::Use::Level);

    // The board's constructor has already run by now, so it can't have used these references; they
    // are filled only from here on.
    BoardSceneRefs& refs = board->GetSceneRefs();
    refs.backgroundSprite = root.Add<Backdrop>("backgroundSprite", Color::Hex(0x584d9c));
    refs.pauseUI = root.AddHidden<PauseUI>("pauseCanvas", board);
    refs.victoryUI = root.AddHidden<LevelVictoryUI>("victoryCanvas");
    refs.defeatUI = root.AddHidden<LevelDefeatUI>("defeatCanvas");
    refs.flagLevelCanvas = root.AddHidden<CloudLevelFlagUI>("flagLevelCanvas");
    refs.chapterKeyDetailCanvas = root.AddHidden<ChapterKeyDetailUI>("chapterKeyDetailCanvas");
    refs.festCanvas = root.AddHidden<FestLevelUI>("festCanvas");
    refs.stickerPartyCanvas = root.AddHidden<StickerPartyLevelUI>("stickerPartyCanvas");
    refs.powerupPartyCanvas = root.AddHidden<PowerupPartyLevelUI>("powerupPartyCanvas");
    refs.curtainPanel = root.AddHidden<Curtain>("curtainPanel");
    // Comes last, so that the tools get a board whose references are filled.
    DeveloperTools::AddToLevel(root, board);
}

} // namespace flonk
