/*
 * Counts lives, grows them back up to five at one per fifteen minutes, and runs the unlimited
 * lives and cooldown timers. The first two timers are kept twice: as a timestamp in the record,
 * which outlasts a restart, and as a reading of the real-time clock, which is used during play.
 * Combobulate derives the clock readings from the timestamps after loading; later changes set
 * both. Regeneration has no ticker of its own: it moves on when UpdateRegenLivesTimer is called.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/player/PlayerDataManager.h"

namespace flonk {
namespace {

constexpr int regenLifeDeltaMinutes = 15;
constexpr int regenSeconds = regenLifeDeltaMinutes * 60;

// Clock readings are sums of many frames, so a difference that should be whole may fall a hair short.
double WholeSeconds(double seconds) {
    // A difference of 899.9999999 becomes 900 and not 899, so a finished interval is not missed.
    return std::floor(seconds + 1e-6);
}

double WholeSecondsUntil(double realTime) {
    return WholeSeconds(realTime - Time::Real());
}

std::string TimestampIn(double seconds) {
    return Utils::DateTimeToTimestampString(DateTime::Now().AddSeconds(seconds));
}

// Positive for a past timestamp and negative for a future one; the fraction is dropped towards
// zero.
double WholeSecondsSince(const std::string& timestamp) {
    return std::trunc((DateTime::Now() - Utils::TimestampStringToDateTime(timestamp)).TotalSeconds());
}

std::string CountdownText(double seconds) {
    // Testing for zero first also keeps a negative number away from the unsigned cast.
    return seconds > 0 ? Utils::GetHMSTimerString(static_cast<unsigned>(seconds)) : "";
}

} // namespace

void PlayerDataManager::Combobulate() {
    // Comes first because IncLives works out its room as maxLives minus lives, which would wrap
    // for a stored count above 99.
    playerData.lives = std::min(playerData.lives, maxLives);
    SettleRegeneration();
    SettleUnlimitedLives();
}

void PlayerDataManager::SettleRegeneration() {
    if (playerData.lives >= maxRegenLives || playerData.regenLivesStartTimestamp.empty())
        return;
    // With 2 lives and 2400 seconds gone, two intervals of 900 are earned: lives become 4 and the
    // next interval starts 600 seconds in.
    const double elapsed = WholeSecondsSince(playerData.regenLivesStartTimestamp);
    // A start that is not in the past earns nothing, and the next UpdateRegenLivesTimer begins a
    // new interval.
    if (elapsed <= 0)
        return;
    if (const unsigned earned = TakeRegeneratedLives(elapsed))
        IncLives(earned);
}

void PlayerDataManager::SettleUnlimitedLives() {
    if (playerData.unlimitedLivesEndTimestamp.empty())
        return;
    // The end lies ahead while time is left, so the seconds since it are negative and the sign is
    // turned.
    const double left = -WholeSecondsSince(playerData.unlimitedLivesEndTimestamp);
    unlimitedLivesEndTime = left > 0 ? Time::Real() + left : 0;
    if (left <= 0)
        playerData.unlimitedLivesEndTimestamp.clear();
}

void PlayerDataManager::IncLives(unsigned delta, bool suppressSave) {
    const unsigned room = maxLives - playerData.lives;
    if (delta > room)
        Log("***PlayerDataManager.IncLives tried to go past max, pinning at{}", maxLives);
    playerData.lives += std::min(delta, room);
    if (!suppressSave)
        SavePlayerData();
}

void PlayerDataManager::DecLives(unsigned delta) {
    if (IsUnlimitedLivesEnabled()) {
        Log("PlayerDataManager.DecLives called while unlimited lives enabled, ignored");
        return;
    }
    if (delta > playerData.lives)
        Log("***PlayerDataManager.DecLives tried to go negative, pinning at zero");
    playerData.lives -= std::min(delta, playerData.lives);
    // Runs after the loss, so that dropping below five starts an interval, and before the save, so
    // that its timestamp is written too. An interval already under way keeps its progress.
    UpdateRegenLivesTimer();
    SavePlayerData();
}

void PlayerDataManager::UpdateRegenLivesTimer() {
    if (playerData.lives >= maxRegenLives)
        StopRegenInterval();
    else if (!regenLivesStartTime)
        StartRegenInterval(0);
    else if (const double elapsed = Time::Real() - *regenLivesStartTime; WholeSeconds(elapsed) >= regenSeconds)
        GameManager::IncLives(TakeRegeneratedLives(elapsed));
}

// Moves the interval on, and gives the lives that it has earned. The caller grants them afterwards, so that the save
// of the grant carries the new stamp: with the old one, every restart would earn the same lives again.
unsigned PlayerDataManager::TakeRegeneratedLives(double elapsedSeconds) {
    const double intervals = std::floor(WholeSeconds(elapsedSeconds) / regenSeconds);
    // Callers must make sure that lives are below maxRegenLives, or this subtraction wraps.
    const unsigned missing = maxRegenLives - playerData.lives;
    if (intervals >= missing) {
        StopRegenInterval();
        return missing;
    }
    // The part of an interval left over counts towards the next life.
    StartRegenInterval(elapsedSeconds - intervals * regenSeconds);
    return static_cast<unsigned>(intervals);
}

void PlayerDataManager::StartRegenInterval(double secondsAgo) {
    // The clock reading keeps the fraction of a second; the timestamp below gets whole seconds.
    regenLivesStartTime = Time::Real() - secondsAgo;
    playerData.regenLivesStartTimestamp = TimestampIn(-WholeSeconds(secondsAgo));
}

void PlayerDataManager::StopRegenInterval() {
    regenLivesStartTime.reset();
    playerData.regenLivesStartTimestamp.clear();
}

std::string PlayerDataManager::GetRegenLivesRemTime() {
    // Asking for the text also moves regeneration on, and may grant lives.
    UpdateRegenLivesTimer();
    return regenLivesStartTime ? CountdownText(regenSeconds - WholeSeconds(Time::Real() - *regenLivesStartTime)) : "";
}

bool PlayerDataManager::IsUnlimitedLivesEnabled() const {
    return !Time::IsRealReached(unlimitedLivesEndTime);
}

void PlayerDataManager::IncUnlimitedLivesTimer(float deltaMinutes) {
    // Adds to time still running, or starts from now: 30 minutes on top of 10 left gives 40.
    unlimitedLivesEndTime = std::max(unlimitedLivesEndTime, Time::Real()) + deltaMinutes * 60;
    playerData.unlimitedLivesEndTimestamp = TimestampIn(WholeSecondsUntil(unlimitedLivesEndTime));
    SavePlayerData();
}

std::string PlayerDataManager::GetUnlimitedLivesRemTime() {
    const double left = WholeSecondsUntil(unlimitedLivesEndTime);
    // Clears the ended timestamp in memory only; the next save writes that.
    if (left <= 0)
        playerData.unlimitedLivesEndTimestamp.clear();
    return CountdownText(left);
}

std::string PlayerDataManager::GetCooldownRemTime() const {
    if (Time::IsRealReached(cooldownEndTime))
        return "";
    const int left = static_cast<int>(WholeSecondsUntil(cooldownEndTime));
    // 75 seconds read "1:15". In the last second the text is "0:00", and it turns empty once the
    // end is reached.
    return fmt::format("{}:{:02}", left / 60, left % 60);
}

void PlayerDataManager::ResetCooldownTimer(float deltaMinutes) {
    // Replaces a wait that is still running instead of adding to it.
    cooldownEndTime = Time::Real() + deltaMinutes * 60;
}

} // namespace flonk
