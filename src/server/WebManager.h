#pragma once

#include <memory>
#include <string>

#include "engine/platform/Http.h"
#include "engine/scene/Node.h"
#include "hub/IServerClient.h"
#include "hub/player/RestoreProgressSpec.h"
#include "server/ServerReplies.h"

namespace flonk {

struct BotLevelTrySpec;
struct LevelRatingSpec;

// In every callback of the client, the last text is the error: empty on success.
using ServerListenerCallback = Callback<const std::string&>;
using ServerRawDataListenerCallback = Callback<const std::string&, const std::string&>;

// The client of the game server. A scene that needs the server holds one, which logs in at its first request.
// Every action calls back once, in a later frame, with the reply or with an empty record and an error; a request
// that is still under way when the scene ends never calls back. A refusal is no error: it shows in the reply.
class WebManager : public Node, public IServerClient {
public:
    using StatusCallback = ServerTypedDataListenerCallback<WebActionStatusSpec>;

    // The current scene's client, if it has one.
    static Ref<WebManager> FindInScene();

    // Calls back at once when this client is logged in already.
    void RequireSession(ServerListenerCallback callback);

    // The player.
    void GetServerTimestamp(ServerTypedDataListenerCallback<WebTimestampSpec> callback);
    void GetPlayerName(ServerTypedDataListenerCallback<WebPlayerNameSpec> callback);
    void SetPlayerName(const std::string& newPlayerName, StatusCallback callback);
    void GetSillyName(ServerTypedDataListenerCallback<WebSillyNameSpec> callback);
    void GetServerRestoreProgress(ServerTypedDataListenerCallback<RestoreProgressSpec> callback);
    void LogRestoreProgress(const std::string& specId, StatusCallback callback);
    void PlayerLevelTryNew(const LevelTrySpec& playerLevelTrySpec, StatusCallback callback) override;
    void LogPlayerMiscStats(const std::string& statName, const std::string& statValue, StatusCallback callback);

    // Sends the statistic through the current scene's client if the device is online, and forgets it.
    static void LogPlayerMiscStats(const std::string& statName, const std::string& statValue);

    // Shared levels.
    void GetLevelSuiteData(const std::string& levelSuiteName,
                           ServerTypedDataListenerCallback<LevelSuite> callback) override;
    void GetCloudChapterData(const std::string& chapterName, unsigned chapterChunk,
                             ServerTypedDataListenerCallback<CloudChapterDataSpec> callback) override;
    void GetLevelStatsData(const std::string& levelId, ServerTypedDataListenerCallback<WebLevelStatsData> callback);

    // For all levels of the hub's current suite. With an empty suite it calls back at once.
    void GetLevelSuiteStatsData(ServerTypedDataListenerCallback<WebLevelStatsData> callback) override;

    // With a callback, a list that was fetched before is answered at once. Without one, the list is fetched afresh.
    void GetCloudCreatorData(ServerTypedDataListenerCallback<CloudCreatorData> callback = {});

    // The last list of top creators that any client fetched, or none.
    static std::shared_ptr<const CloudCreatorData> GetCachedCloudCreatorData();

    void PlayerLevelNew(std::shared_ptr<const LevelData> playerLevelData, StatusCallback callback);
    void PlayerLevelEdit(std::shared_ptr<const LevelData> playerLevelData, StatusCallback callback);
    void PlayerLevelDelete(const std::string& levelId, StatusCallback callback);
    void PlayerLevelLike(const std::string& levelId, bool like, StatusCallback callback);
    void PlayerLevelFlag(const std::string& levelId, bool flagBrokenLevel, bool flagNaughtyLevel,
                         bool flagNaughtyPlayer, StatusCallback callback);

    // The developer tools. The server keeps ratings and totals by level id alone, so the source is not sent.
    void GetLevelDevRatingData(const std::string& dataSourceName, const std::string& levelId,
                               ServerTypedDataListenerCallback<WebLevelDevRatingData> callback);
    void GetBotLevelTryData(const std::string& dataSourceName, const std::string& levelId,
                            ServerTypedDataListenerCallback<WebBotLevelTryData> callback);
    void BotLevelTryNew(const BotLevelTrySpec& botLevelTrySpec, StatusCallback callback);
    void LevelDevRatingNew(const LevelRatingSpec& levelRatingSpec, StatusCallback callback);

private:
    // A form is built once the session is ready, so that it tells how things stand when it is sent.
    using FormBuilder = std::function<HttpForm()>;
    enum class OnLostSession { LogInAgain, Fail };

    // These call back with the reply's body, which the actions then read as their own kind of record.
    void PostInSession(FormBuilder buildForm, ServerRawDataListenerCallback callback);
    Routine GetServerTypedData(HttpForm reqParams, OnLostSession onLostSession, ServerRawDataListenerCallback callback);
    void FinishGetServerTypedData(const HttpForm& reqParams, const HttpRequest& request, OnLostSession onLostSession,
                                  const ServerRawDataListenerCallback& callback);
    Routine GetServerRawData(std::string url, ServerRawDataListenerCallback callback);

    void EstablishSession(ServerListenerCallback callback);
    void StartSession(ServerListenerCallback callback);
    void LogIn(const std::string& newSessionId, ServerListenerCallback callback);
    std::string Url() const { return "https://" + baseSiteUrl; }

    static std::string ConfiguredSiteUrl();

    const std::string baseSiteUrl = ConfiguredSiteUrl();

    // Only records that this client has logged in: after the login, the session rides on a cookie.
    std::string sessionId;
};

} // namespace flonk
