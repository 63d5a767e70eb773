// The actions that tell the game server something, and get its status back.

#include "engine/base/Log.h"
#include "engine/draw/Screen.h"
#include "engine/platform/Device.h"
#include "hub/GameManager.h"
#include "hub/player/LevelTrySpec.h"
#include "hub/player/PlayerDataManager.h"
#include "server/ReadReply.h"
#include "server/TesterReports.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

using std::to_string;

// Form values are text, so a switch travels as a digit.
std::string Flag(bool on) {
    return on ? "1" : "0";
}

// What the server would need to give a player their progress back.
HttpForm WithProgress(HttpForm form) {
    // Takes the form by value and adds to its end. The figures are the player's at this moment, so
    // call it inside a builder, not before the login.
    const PlayerDataManager& player = GameManager::GetPlayerDataManager();
    form.emplace_back("mainchapter", to_string(player.GetMaxUnlockedChapter("")));
    form.emplace_back("mainlevel", to_string(player.GetMaxUnlockedLevelNumber("")));
    // The loop variable is a std::string because two plain character pointers can't be joined with
    // a plus. The field is the prefix and the name run together: three of "swap" go out as
    // "powerupswap" with "3".
    for (const std::string powerup :
         {"itemzap", "shuffle", "swap", "hzap", "vzap", "azap", "hvzap", "dzap", "szap", "bonusmoves5"})
        form.emplace_back("powerup" + powerup, to_string(GameManager::GetPowerupCount(powerup)));
    // These two are states, not counts. The field names are what the server reads: "infinikey" is
    // singular although its getter is plural, so don't bring them into line on this side alone.
    form.emplace_back("infinikey", Flag(GameManager::IsInfiniKeysEnabled()));
    form.emplace_back("infinitries", Flag(GameManager::IsInfiniTriesEnabled()));
    return form;
}

// Joins two moments. The figures of the try come from the record as it was handed in, while
// player, app version, screen, themes and language are read when the form is built. A theme
// changed in between is reported as the new one. The screen size is rounded to whole units, so
// 1079.6 goes out as "1080".
HttpForm LevelTryForm(const LevelTrySpec& levelTry) {
    return {{"action", "mobileplayerleveltrynew"},
            {"playerid", GameManager::GetPlayerId()},
            {"levelid", levelTry.levelId},
            {"datasourcename", levelTry.dataSourceName},
            {"result", levelTry.result},
            {"score", to_string(levelTry.score)},
            {"usedmovecount", to_string(levelTry.usedMoveCount)},
            {"leftovermovecount", to_string(levelTry.leftoverMoveCount)},
            {"rescuecount", to_string(levelTry.rescueCount)},
            {"totaltime", to_string(levelTry.totalTime)},
            {"powerupcount", to_string(levelTry.powerupCount)},
            {"purchasecount", to_string(levelTry.purchaseCount)},
            {"purchasevalue", to_string(levelTry.purchaseValue)},
            {"adcount", to_string(levelTry.adCount)},
            {"shufflecount", to_string(levelTry.shuffleCount)},
            {"appversion", GameManager::GetAppVersion()},
            {"platform", Utils::GetPlatformName()},
            {"screenwidth", to_string(RoundToInt(Screen::Size().x))},
            {"screenheight", to_string(RoundToInt(Screen::Size().y))},
            {"deviceid", Utils::GetDeviceUniqueId()},
            {"itemthemename", GameManager::GetItemThemeName()},
            {"audiothemename", GameManager::GetAudioThemeName()},
            {"langcode", GameManager::GetLanguageCode()}};
}

// The hash is of the text as it is sent, escapes and all.
HttpForm SharedLevelForm(const char* action, const LevelData& level) {
    // One local feeds both the hash and the data field. Hashing the JSON before the escaping, or
    // escaping it a second time for the field, would make the two disagree.
    const std::string levelData = Utils::EscapeJsonDataForWeb(ToJson(level));
    return {{"action", action},
            {"playerid", GameManager::GetPlayerId()},
            {"levelid", level.levelId},
            {"leveldatahash", Utils::GetMd5Hash(levelData)},
            {"leveldata", levelData}};
}

} // namespace

// A caller has to look at the status as well as the error before it treats the new name as
// accepted.
void WebManager::SetPlayerName(const std::string& newPlayerName, StatusCallback callback) {
    const auto buildForm = [newPlayerName] {
        return HttpForm{
            {"action", "mobilesetplayername"}, {"playerid", GameManager::GetPlayerId()}, {"playername", newPlayerName}};
    };
    PostInSession(buildForm, ReadReply(callback));
}

void WebManager::PlayerLevelTryNew(const LevelTrySpec& playerLevelTrySpec, StatusCallback callback) {
    // Copies the whole record, since the caller's may be gone by the time the session is ready.
    PostInSession([playerLevelTrySpec] { return LevelTryForm(playerLevelTrySpec); }, ReadReply(callback));
}

void WebManager::PlayerLevelNew(std::shared_ptr<const LevelData> playerLevelData, StatusCallback callback) {
    // The builder shares the level instead of copying it, and turns it into JSON only when it
    // runs. A change made to the level before then through another pointer is sent too. The
    // pointer must not be null, because the builder dereferences it.
    PostInSession([playerLevelData] { return SharedLevelForm("mobileplayerlevelnew", *playerLevelData); },
                  ReadReply(callback));
}

void WebManager::PlayerLevelEdit(std::shared_ptr<const LevelData> playerLevelData, StatusCallback callback) {
    // Differs from PlayerLevelNew in the action alone, so a field added to SharedLevelForm reaches
    // both. The same rules hold for the pointer.
    PostInSession([playerLevelData] { return SharedLevelForm("mobileplayerleveledit", *playerLevelData); },
                  ReadReply(callback));
}

void WebManager::PlayerLevelDelete(const std::string& levelId, StatusCallback callback) {
    // Needs just the id, so a level can be deleted without its data being loaded.
    const auto buildForm = [levelId] {
        return HttpForm{
            {"action", "mobileplayerleveldelete"}, {"playerid", GameManager::GetPlayerId()}, {"levelid", levelId}};
    };
    PostInSession(buildForm, ReadReply(callback));
}

void WebManager::PlayerLevelLike(const std::string& levelId, bool like, StatusCallback callback) {
    // The capture copies the text behind the reference, not the reference, so the id outlives the
    // call. Taking a like back is the same action with "0". The field names differ from the other
    // forms here: "flaggingplayerid" and "targetlevelid" stand where those have "playerid" and
    // "levelid".
    const auto buildForm = [=] {
        return HttpForm{{"action", "mobileplayerlevellike"},
                        {"flaggingplayerid", GameManager::GetPlayerId()},
                        {"targetlevelid", levelId},
                        {"flag", Flag(like)}};
    };
    PostInSession(buildForm, ReadReply(callback));
}

void WebManager::PlayerLevelFlag(const std::string& levelId, bool flagBrokenLevel, bool flagNaughtyLevel,
                                 bool flagNaughtyPlayer, StatusCallback callback) {
    // The three complaints are independent and are all sent, set or not: a level flagged just as
    // broken goes out as "1", "0", "0".
    const auto buildForm = [=] {
        return HttpForm{{"action", "mobileplayerlevelflag"},
                        {"flaggingplayerid", GameManager::GetPlayerId()},
                        {"targetlevelid", levelId},
                        {"flagbrokenlevel", Flag(flagBrokenLevel)},
                        {"flagnaughtylevel", Flag(flagNaughtyLevel)},
                        {"flagnaughtyplayer", Flag(flagNaughtyPlayer)}};
    };
    PostInSession(buildForm, ReadReply(callback));
}

void WebManager::LogPlayerMiscStats(const std::string& statName, const std::string& statValue,
                                    StatusCallback callback) {
    // The progress is added inside the builder, so powerups spent while the login is under way are
    // already missing from the counts.
    const auto buildForm = [=] {
        return WithProgress({{"action", "mobileplayermiscstatslog"},
                             {"playerid", GameManager::GetPlayerId()},
                             {"statname", statName},
                             {"statvalue", statValue},
                             {"platform", Utils::GetPlatformName()}});
    };
    PostInSession(buildForm, ReadReply(callback));
}

void WebManager::LogPlayerMiscStats(const std::string& statName, const std::string& statValue) {
    // Being offline is an ordinary state, so the statistic is dropped without a log line. A scene
    // without a client is logged.
    if (!Device::IsInternetReachable())
        return;
    const Ref<WebManager> client = FindInScene();
    if (!client) {
        Log("LogPlayerMiscStats failed to find WebManager");
        return;
    }
    // The third argument selects the member function; with two, this static one would call itself.
    // The lambda captures nothing, so it may run long after this call. It logs errors, but not a
    // refusal, which shows in the status it ignores. If the scene ends first, nothing is logged
    // either.
    client->LogPlayerMiscStats(statName, statValue, [](const WebActionStatusSpec&, const std::string& error) {
        if (!error.empty())
            Log("WebManager.LogPlayerMiscStats error: {}", error);
    });
}

void WebManager::LogRestoreProgress(const std::string& specId, StatusCallback callback) {
    // The progress sent is that of the moment the form is built. For a report of the state after a
    // restore, apply the restore before calling this.
    const auto buildForm = [specId] {
        return WithProgress({{"action", "mobilelogrestoreprogress"},
                             {"playerid", GameManager::GetPlayerId()},
                             {"specid", specId},
                             {"platform", Utils::GetPlatformName()}});
    };
    PostInSession(buildForm, ReadReply(callback));
}

void WebManager::BotLevelTryNew(const BotLevelTrySpec& botLevelTrySpec, StatusCallback callback) {
    // Copies the record under a shorter name. The form carries the bot's name and no player id, so
    // these tries are not tied to the player on this device.
    const auto buildForm = [botTry = botLevelTrySpec] {
        return HttpForm{{"action", "mobilebotleveltrynew"},
                        {"botname", botTry.botName},
                        {"levelid", botTry.levelId},
                        {"datasourcename", botTry.dataSourceName},
                        {"result", botTry.result},
                        {"score", to_string(botTry.score)},
                        {"usedmovecount", to_string(botTry.usedMoveCount)},
                        {"leftovermovecount", to_string(botTry.leftoverMoveCount)}};
    };
    PostInSession(buildForm, ReadReply(callback));
}

void WebManager::LevelDevRatingNew(const LevelRatingSpec& levelRatingSpec, StatusCallback callback) {
    // The rater is named by the record's player name, not by this device's player id.
    const auto buildForm = [rating = levelRatingSpec] {
        return HttpForm{
            {"action", "mobilelevelratingnew"},         {"levelid", rating.levelId},
            {"playername", rating.playerName},          {"difficultyrating", to_string(rating.difficultyRating)},
            {"funrating", to_string(rating.funRating)}, {"notes", rating.notes}};
    };
    PostInSession(buildForm, ReadReply(callback));
}

} // namespace flonk
