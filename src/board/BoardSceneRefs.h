#pragma once

#include "engine/scene/Node.h"

namespace flonk {

class ChapterKeyDetailUI;
class CloudLevelFlagUI;
class EmitterInfoUI;
class FestLevelButton;
class FestLevelUI;
class LevelDefeatUI;
class LevelPowerupUI;
class LevelVictoryUI;
class PauseUI;
class PowerupActivateUI;
class PowerupPartyLevelButton;
class PowerupPartyLevelUI;
class ReadoutUI;
class StickerPartyLevelButton;
class StickerPartyLevelUI;
class ValidationMessageUI;
class Widget;

// What a scene hands its board before the first frame. Any of it may be absent: the board then plays without it.
// The board makes its own spots, emitters, portals, shifters, panel and audio sources.
struct BoardSceneRefs {
    Ref<ReadoutUI> readoutUI;
    Ref<Node> readoutCanvas; // all of the in-level interface, which makes way for a minigame
    Ref<Node> backgroundSprite;
    Ref<Node> curtainPanel; // switched on at the start

    // The level is built once the centre has a width, and the camera is fitted between the side panels' positions.
    Ref<Widget> centerUIPanel;
    Ref<Widget> leftUIPanel;
    Ref<Widget> rightUIPanel;
    Ref<Node> flexLeftSafeAreaPanel;
    Ref<Node> flexRightSafeAreaPanel;

    // Enlarged to fill their side panels. The powerup grid is scaled through its parent.
    Ref<Widget> goalPanel;
    Ref<LevelPowerupUI> powerupUI;
    Ref<Widget> controlPanel;
    Ref<Node> logoButton;

    // The counters of the timed events, which take the logo's place on a level that an event applies to.
    Ref<FestLevelButton> festButton;
    Ref<StickerPartyLevelButton> stickerPartyButton;
    Ref<PowerupPartyLevelButton> powerupPartyButton;

    Ref<ValidationMessageUI> infoMessageUI;
    Ref<PowerupActivateUI> powerupActivateUI;
    Ref<EmitterInfoUI> emitterInfoPanel;
    Ref<EmitterInfoUI> spawnEmitterInfoPanel;
    Ref<Node> victoryInProgressPanel;
    Ref<Node> shuffleCanvas;

    Ref<PauseUI> pauseUI;
    Ref<LevelVictoryUI> victoryUI;
    Ref<LevelDefeatUI> defeatUI;
    Ref<CloudLevelFlagUI> flagLevelCanvas;
    Ref<ChapterKeyDetailUI> chapterKeyDetailCanvas;
    Ref<FestLevelUI> festCanvas;
    Ref<StickerPartyLevelUI> stickerPartyCanvas;
    Ref<PowerupPartyLevelUI> powerupPartyCanvas;
};

} // namespace flonk
