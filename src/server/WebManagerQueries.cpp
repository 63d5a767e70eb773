// The actions that fetch something from the game server.

#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/data/Text.h"
#include "engine/scene/Routine.h"
#include "hub/GameManager.h"
#include "server/ReadReply.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

// Lives outside any client, so the list outlasts the scene that fetched it. It is null until a
// fetch succeeds.
std::shared_ptr<const CloudCreatorData> cachedCloudCreatorData;

// Drops this pointer only. Whoever took a copy of it before the reset keeps that list alive.
const OnReset forgetCreators([] { cachedCloudCreatorData.reset(); });

// For a form that does not depend on when it is sent.
auto Fixed(HttpForm form) {
    // Hands out a copy and keeps its own, so the builder can run more than once.
    return [form] { return form; };
}

// The player id is read when the builder runs, so it is the one that holds after the login. The
// action is kept as a bare pointer: pass a literal, or text that outlives the request.
auto AboutPlayer(const char* action) {
    return [action] { return HttpForm{{"action", action}, {"playerid", GameManager::GetPlayerId()}}; };
}

} // namespace

// Anyone may ask the time, so this one does not wait for a login.
void WebManager::GetServerTimestamp(ServerTypedDataListenerCallback<WebTimestampSpec> callback) {
    StartRoutine(GetServerTypedData({{"action", "mobilegetdatetime"}}, OnLostSession::LogInAgain, ReadReply(callback)));
}

void WebManager::GetPlayerName(ServerTypedDataListenerCallback<WebPlayerNameSpec> callback) {
    PostInSession(AboutPlayer("mobilegetplayername"), ReadReply(callback));
}

void WebManager::GetSillyName(ServerTypedDataListenerCallback<WebSillyNameSpec> callback) {
    PostInSession(Fixed({{"action", "mobilegetsillyname"}}), ReadReply(callback));
}

void WebManager::GetServerRestoreProgress(ServerTypedDataListenerCallback<RestoreProgressSpec> callback) {
    PostInSession(AboutPlayer("mobilegetrestoreprogress"), ReadReply(callback));
}

void WebManager::GetLevelSuiteData(const std::string& levelSuiteName,
                                   ServerTypedDataListenerCallback<LevelSuite> callback) {
    // The name is copied into the form here, so the caller's string may go while the login is
    // under way.
    PostInSession(Fixed({{"action", "mobilegetlevelsuite"}, {"levelsuitename", levelSuiteName}}), ReadReply(callback));
}

void WebManager::GetCloudChapterData(const std::string& chapterName, unsigned chapterChunk,
                                     ServerTypedDataListenerCallback<CloudChapterDataSpec> callback) {
    // One call asks for one chunk, its number sent as text: chunk 2 goes out as "2".
    const HttpForm form{{"action", "mobilegetcloudchapterdatav2"},
                        {"chaptername", chapterName},
                        {"chapterchunk", std::to_string(chapterChunk)}};
    PostInSession(Fixed(form), ReadReply(callback));
}

void WebManager::GetCloudCreatorData(ServerTypedDataListenerCallback<CloudCreatorData> callback) {
    // The local pointer keeps the list alive while the callback reads it, even if that callback
    // leads to a reset or a new fetch.
    if (const auto cached = cachedCloudCreatorData; cached && callback) {
        callback(*cached, {});
        return;
    }
    // The cache is filled before the callback runs, so a callback that calls
    // GetCachedCloudCreatorData finds the new list.
    const auto remember = [callback](const CloudCreatorData& creators, const std::string& error) {
        // A failed fetch brings an empty record. Storing it would push out a good list and then
        // answer later calls with nothing.
        if (error.empty())
            cachedCloudCreatorData = std::make_shared<CloudCreatorData>(creators);
        callback(creators, error);
    };
    // The record type is spelled out because it can't be deduced from a lambda.
    PostInSession(Fixed({{"action", "mobilegetcloudcreatordata"}}), ReadReply<CloudCreatorData>(remember));
}

std::shared_ptr<const CloudCreatorData> WebManager::GetCachedCloudCreatorData() {
    return cachedCloudCreatorData;
}

void WebManager::GetLevelStatsData(const std::string& levelId,
                                   ServerTypedDataListenerCallback<WebLevelStatsData> callback) {
    PostInSession(Fixed({{"action", "mobilegetlevelstats"}, {"levelid", levelId}}), ReadReply(callback));
}

void WebManager::GetLevelSuiteStatsData(ServerTypedDataListenerCallback<WebLevelStatsData> callback) {
    // The builder shares ownership of this suite, so the request stays about it even if the hub
    // moves on to another before the form is built.
    const std::shared_ptr<const LevelSuite> suite = GameManager::GetLevelSuite();
    // The answer is an empty record with an empty error, which the caller sees as success without
    // statistics.
    if (!suite || suite->levels.empty()) {
        Log("WebManager.GetLevelSuiteStatsData called with empty level suite");
        callback({}, {});
        return;
    }
    const auto buildForm = [suite] {
        std::vector<std::string> levelIds;
        for (const auto& level : suite->levels)
            levelIds.push_back(level->levelId);
        // The action is that of GetLevelStatsData, with the ids in one field: levels a1 and b2
        // give "a1,b2".
        return HttpForm{{"action", "mobilegetlevelstats"}, {"levelid", Text::Join(levelIds, ",")}};
    };
    PostInSession(buildForm, ReadReply(callback));
}

// Two sources that hold a level of the same id get the same answer.
void WebManager::GetLevelDevRatingData(const std::string&, const std::string& levelId,
                                       ServerTypedDataListenerCallback<WebLevelDevRatingData> callback) {
    PostInSession(Fixed({{"action", "mobilegetlevelratingdata"}, {"levelid", levelId}}), ReadReply(callback));
}

void WebManager::GetBotLevelTryData(const std::string&, const std::string& levelId,
                                    ServerTypedDataListenerCallback<WebBotLevelTryData> callback) {
    PostInSession(Fixed({{"action", "mobilegetbotleveltrydata"}, {"levelid", levelId}}), ReadReply(callback));
}

} // namespace flonk
