#pragma once

#include "arcade/frame/MiniGameBackdrop.h"
#include "arcade/frame/MiniGamePrizes.h"
#include "arcade/frame/MiniGameTexts.h"
#include "board/IMiniGame.h"

namespace flonk {

class AudioSource;
class MiniGameReadoutUI;

// What the four minigames share: a countdown over the help text that taps shorten, thirty seconds of play, and the
// paying of prizes. A minigame stands at the camera's place, with a view 12 units high, and can be played again and
// again: whatever one play makes goes under `pieces`, which is emptied when the player leaves.
class MiniGame : public Node, public IMiniGame {
public:
    static constexpr float viewHalfHeight = 6;

    void Init(const std::string& miniGameConfig, VoidDelegate doneCallback) override;
    void ReturnToMainGame();
    bool IsEndLevelInProgress() const { return endLevelInProgress; }

    void OnFrame() override;
    void OnFixedStep() override;

    void PlaySound(const std::string& soundName);

    // A puff of sparks.
    void Burst(Vec2 position, Color color);

    // Turns a piece that is drawn facing up some of the way toward a point, for one fixed step.
    static void TurnToward(Node& piece, Vec2 point, float turnSpeed);

    // How far from the middle a piece of this half width may go and still be seen whole: a field laid out for wide
    // windows is narrower on a 4:3 one.
    static float SeenReach(float horizRangeDelta, float halfWidth);

protected:
    struct Setup {
        int number;
        std::string logStatName;
        MiniGameTexts texts;
        MiniGameBackdrop::Look backdrop;
    };

    explicit MiniGame(Setup setup);

    virtual void InitPlay(const std::string& miniGameConfig) = 0;
    virtual void UpdateControl() {} // also during the countdown and after the end
    virtual void BeginPlay() {}
    virtual void UpdatePlay() {}
    virtual bool IsLost() const { return false; }

    // Stops the pieces, and calls Victory, Defeat or PayOut.
    virtual void EndLevel() = 0;

    // Victory grants the prizes. Paying out is either of the two, and reports the result to the server.
    void Victory(const PrizeNames& prizeNames, bool wonThemAll = false);
    void Defeat();
    void PayOut(const PrizeNames& prizeNames);
    void LogResult(const PrizeNames& prizeNames) const;

    Vec2 PointerPosition() const;

    // Slides a bucket or a paddle after the pointer. The player may try it out for most of the countdown.
    void FollowPointer(Node& piece, float horizRangeDelta, float moveSpeed) const;

    // True when the clock has reached `time`, which is then set a random while ahead.
    static bool IsDue(double& time, float minDeltaTime, float maxDeltaTime);

    Ref<Node> pieces;
    Ref<MiniGameReadoutUI> readoutUI;

private:
    void DeInit();
    void InitTutorial();
    bool UpdateTutorial();
    void UpdateReadouts();
    void CheckEndLevel();

    std::string logStatName;
    Ref<AudioSource> soundAudioSource;
    Ref<AudioSource> musicAudioSource;
    VoidDelegate doneCallback;
    bool endLevelInProgress = false;
    double tutorialEndTime = 0;
    double tutorialTapDelayTime = 0;
    std::uint64_t tutorialStartFrame = 0;
    double gameCurrTime = 0; // when the timer was last refreshed
    double gameEndTime = 0;
};

} // namespace flonk
