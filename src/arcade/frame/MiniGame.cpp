/*
 * Takes a minigame from its help countdown through the timed play to its ending and back to the
 * caller. Init resets the state and starts the countdown. Each fixed step then updates the
 * controls and, once the countdown is over, the clock and the derived game's own play, until that
 * game is lost or time is up. EndLevel, from the derived game, shows the result, and the readout's
 * callback leads to ReturnToMainGame, which clears the field and calls the caller back.
 */
#include "arcade/frame/MiniGame.h"

#include "arcade/frame/MiniGameReadoutUI.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Text.h"
#include "engine/draw/Camera.h"
#include "engine/draw/ParticleBurst.h"
#include "engine/scene/Time.h"
#include "engine/ui/Input.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

// Both timers show whole seconds, rounded down; the cushion lets the first number stand for nearly a second.
constexpr float cushionTime = 0.9f;
constexpr float tutorialDeltaTime = 10;
constexpr float tutorialTapDelayDeltaTime = 0.1f;
constexpr float tutorialUnskippableTime = 2;
constexpr float gameDeltaTime = 30;
constexpr float timerRefreshTime = 0.1f;

// A name that is neither a life nor a token is taken for a powerup's.
void GrantPrize(const std::string& prizeName) {
    if (prizeName == "extralife")
        GameManager::IncLives(1);
    else if (prizeName == "arcadetoken")
        GameManager::IncArcadeTokenCount(1);
    else
        GameManager::IncPowerupCount(prizeName, 1);
}

} // namespace

// Only logStatName and texts are moved out of `setup`, and neither is read again, so the other
// fields stay valid throughout.
MiniGame::MiniGame(Setup setup) : logStatName(std::move(setup.logStatName)) {
    Add<MiniGameBackdrop>("backdrop", setup.backdrop);
    pieces = Add("pieces");
    readoutUI = Add<MiniGameReadoutUI>("readoutUI", std::move(setup.texts), [this] { ReturnToMainGame(); });
    soundAudioSource = Add<AudioSource>("soundAudioSource");
    musicAudioSource =
        Add<AudioSource>("musicAudioSource", AudioClip(fmt::format("Audio/MiniGames/MiniGame{}", setup.number)), true);
}

// Runs again on the same object for a later play, so what a play changes must be reset here, in
// InitPlay or in DeInit.
void MiniGame::Init(const std::string& miniGameConfig, VoidDelegate done) {
    doneCallback = std::move(done);
    endLevelInProgress = false;
    Camera::Main().orthoSize = viewHalfHeight;
    // Centres the game on the camera, so that its pieces can be placed relative to the middle of
    // the view.
    SetWorldPosition(Camera::Main().WorldPosition());
    SetActive(true);

    soundAudioSource->SetVolume(GameManager::GetSoundVolume());
    musicAudioSource->SetVolume(GameManager::GetMusicVolume());
    if (GameManager::IsMusicOn())
        musicAudioSource->Play();

    readoutUI->Init();
    InitPlay(miniGameConfig);
    InitTutorial();
}

// The press of the click that started the play may reach the countdown in the next frame, window events being handed
// over a frame at a time. It was meant for the arcade's button, so the countdown heeds presses from the frame after.
void MiniGame::InitTutorial() {
    readoutUI->ShowHelpInfo();
    // Starts 10.9 seconds ahead, so the readout begins at 10.
    tutorialEndTime = Time::Now() + tutorialDeltaTime + cushionTime;
    tutorialStartFrame = Time::FrameCount();
    UpdateTutorial();
}

void MiniGame::DeInit() {
    SetActive(false);
    CancelAllCalls();
    // Pieces of a play must be added under this node, or they would stay for the next play.
    pieces->DestroyChildren();
    // Zero tells UpdateReadouts that the next play has yet to start its clock.
    gameCurrTime = 0;
}

void MiniGame::ReturnToMainGame() {
    DeInit();
    // The member is emptied before the call, so the callback may start another play without its
    // new callback being wiped.
    std::exchange(doneCallback, {})();
}

void MiniGame::OnFrame() {
    const double now = Time::Now();
    const bool isNewTap = Input::WasPointerPressed() && Time::FrameCount() > tutorialStartFrame + 1;
    // A press takes a second off the countdown, but not within 0.1 seconds of the last one that
    // counted, nor in the final 2 seconds. From 10.9, nine quick presses leave 1.9. In play the
    // end time is 0, so presses do nothing here.
    if (!Time::Reaches(now, tutorialEndTime - tutorialUnskippableTime) && isNewTap &&
        Time::Reaches(now, tutorialTapDelayTime)) {
        tutorialEndTime -= 1;
        tutorialTapDelayTime = now + tutorialTapDelayDeltaTime;
    }
}

void MiniGame::OnFixedStep() {
    // Runs during the countdown and after the end too, so the controls already respond while the
    // help is shown.
    UpdateControl();
    if (UpdateTutorial() || endLevelInProgress)
        return;
    // Must come before CheckEndLevel, because its first call in a play sets the end time that is
    // checked there.
    UpdateReadouts();
    UpdatePlay();
    CheckEndLevel();
}

// True while the countdown runs.
bool MiniGame::UpdateTutorial() {
    if (!Time::IsReached(tutorialEndTime)) {
        readoutUI->UpdateGameTimer(static_cast<unsigned>(tutorialEndTime - Time::Now()));
        return true;
    }
    // The exchange lets this happen once: later steps find 0 and go straight on to the play.
    if (std::exchange(tutorialEndTime, 0) != 0) {
        readoutUI->HideHelpInfo();
        BeginPlay();
    }
    return false;
}

void MiniGame::UpdateReadouts() {
    const double now = Time::Now();
    // The clock starts with the first step of play, not with Init, so skipping the countdown costs
    // no playing time. Later calls refresh the number at most every 0.1 seconds.
    if (gameCurrTime == 0)
        gameEndTime = now + gameDeltaTime + cushionTime;
    else if (!Time::Reaches(now, gameCurrTime + timerRefreshTime))
        return;
    gameCurrTime = now;
    if (!Time::Reaches(now, gameEndTime))
        readoutUI->UpdateGameTimer(static_cast<unsigned>(gameEndTime - now));
}

void MiniGame::CheckEndLevel() {
    // Without the cushion the end comes 30 seconds after the start. The 0.9 seconds then left are
    // shown as 0.
    if (IsLost() || Time::IsReached(gameEndTime - cushionTime)) {
        // Keeps later fixed steps from playing on or ending the level twice.
        endLevelInProgress = true;
        EndLevel();
    }
}

void MiniGame::Victory(const PrizeNames& prizeNames, bool wonThemAll) {
    // The prizes are credited before they are shown, not when the player leaves the screen.
    for (const std::string& prizeName : prizeNames)
        GrantPrize(prizeName);
    readoutUI->Victory(prizeNames, wonThemAll);
    PlaySound(prizeNames.size() == 1 ? "goal1" : "fanfare");
}

void MiniGame::Defeat() {
    readoutUI->Defeat();
    PlaySound("buzzer");
}

// An empty list is a defeat, but is logged all the same.
void MiniGame::PayOut(const PrizeNames& prizeNames) {
    if (prizeNames.empty())
        Defeat();
    else
        Victory(prizeNames);
    LogResult(prizeNames);
}

void MiniGame::LogResult(const PrizeNames& prizeNames) const {
    WebManager::LogPlayerMiscStats(logStatName, Text::Join(prizeNames, ","));
}

void MiniGame::PlaySound(const std::string& soundName) {
    GameManager::PlaySound(soundName, soundAudioSource);
}

void MiniGame::Burst(Vec2 position, Color color) {
    const BurstSpec sparks{.sprite = Sprite("arcade/spark"), .color = color, .count = 8, .size = 0.4f, .reach = 1.1f};
    pieces->Add<ParticleBurst>("burst", sparks, layers::effects)->SetPosition(position);
}

void MiniGame::TurnToward(Node& piece, Vec2 point, float turnSpeed) {
    // At the point itself there is no direction to turn to. The 90 degrees are there because
    // pieces face up when unrotated.
    if (point != piece.Position())
        piece.Rotate(DeltaAngle(piece.Rotation(), AngleOf(point - piece.Position()) - 90) * turnSpeed *
                     Time::fixedStep);
}

Vec2 MiniGame::PointerPosition() const {
    return Input::Pointer().world - WorldPosition();
}

float MiniGame::SeenReach(float horizRangeDelta, float halfWidth) {
    // A narrow window shortens the reach: with a view 12 wide and a half-width of 1, it is 5 at
    // most.
    return std::min(horizRangeDelta, Camera::Main().View().Width() / 2 - halfWidth);
}

void MiniGame::FollowPointer(Node& piece, float horizRangeDelta, float moveSpeed) const {
    // Holds the piece still for the first 0.9 seconds of the countdown, or less if presses shorten
    // it, and again once the level has ended.
    if (endLevelInProgress || !Time::IsReached(tutorialEndTime - tutorialDeltaTime))
        return;
    const Vec2 target{std::clamp(PointerPosition().x, -horizRangeDelta, horizRangeDelta), piece.Position().y};
    piece.SetPosition(MoveTowards(piece.Position(), target, moveSpeed * Time::fixedStep));
}

bool MiniGame::IsDue(double& time, float minDeltaTime, float maxDeltaTime) {
    if (!Time::IsReached(time))
        return false;
    // Counts from now, not from the time that was due, so a late step doesn't bring a burst of
    // catching up. Equal bounds give a steady beat.
    time = Time::Now() + Random::Float(minDeltaTime, maxDeltaTime);
    return true;
}

} // namespace flonk
