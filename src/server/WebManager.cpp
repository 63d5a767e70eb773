#include "server/WebManager.h"

#include "engine/platform/Config.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "server/ReadReply.h"

namespace flonk {
namespace {

// How the server's reply begins when it no longer knows the session.
constexpr std::string_view lostSessionResponse = "firebaseredirect";

bool SaysSessionIsLost(const HttpRequest& request) {
    return request.Body().starts_with(lostSessionResponse);
}

std::string OutcomeOf(const HttpRequest& request) {
    return request.Error().empty() && request.Body().empty() ? "empty server response" : request.Error();
}

} // namespace

Ref<WebManager> WebManager::FindInScene() {
    return Scene::Exists() ? Scene::Current().Root().Find<WebManager>() : nullptr;
}

std::string WebManager::ConfiguredSiteUrl() {
    return Config::Get().serverHost + "/flonk/action/go";
}

void WebManager::RequireSession(ServerListenerCallback callback) {
    if (sessionId.empty())
        EstablishSession(callback);
    else
        callback({});
}

// A session that is held may still be good: the server is asked before it is given up.
void WebManager::EstablishSession(ServerListenerCallback callback) {
    if (sessionId.empty()) {
        StartSession(callback);
        return;
    }
    const auto onPong = [this, callback](const std::string& body, const std::string& error) {
        if (error.empty() && body == "1") {
            callback({});
            return;
        }
        sessionId.clear();
        StartSession(callback);
    };
    StartRoutine(GetServerRawData(Url() + "?action=mobilepong", onPong));
}

void WebManager::StartSession(ServerListenerCallback callback) {
    const auto onPing = [this, callback](const std::string& newSessionId, const std::string& error) {
        if (error.empty())
            LogIn(newSessionId, callback);
        else
            callback(error);
    };
    StartRoutine(GetServerRawData(Url() + "?action=mobileping", onPing));
}

void WebManager::LogIn(const std::string& newSessionId, ServerListenerCallback callback) {
    const Config& config = Config::Get();
    const HttpForm form{{"action", "mobilelogin"},
                        {"loginname", config.loginName},
                        {"loginpass", config.loginPassword},
                        {"loginsess", newSessionId},
                        {"loginhash", Utils::GetMd5Hash(config.loginPassword + newSessionId)}};
    const StatusCallback onReply = [this, newSessionId, callback](const WebActionStatusSpec& status,
                                                                  const std::string& error) {
        if (!error.empty()) {
            callback(error);
        } else if (status.IsSuccess()) {
            sessionId = newSessionId;
            callback({});
        } else {
            callback(status.actionstatustext.empty() ? "unknown error" : status.actionstatustext);
        }
    };
    StartRoutine(GetServerTypedData(form, OnLostSession::Fail, ReadReply(onReply)));
}

void WebManager::PostInSession(FormBuilder buildForm, ServerRawDataListenerCallback callback) {
    RequireSession([this, buildForm, callback](const std::string& error) {
        if (error.empty())
            StartRoutine(GetServerTypedData(buildForm(), OnLostSession::LogInAgain, callback));
        else
            callback({}, error);
    });
}

Routine WebManager::GetServerTypedData(HttpForm reqParams, OnLostSession onLostSession,
                                       ServerRawDataListenerCallback callback) {
    const HttpRequest request(Url(), reqParams);
    while (!request.IsDone())
        co_await NextFrame();
    if (callback)
        FinishGetServerTypedData(reqParams, request, onLostSession, callback);
}

// Each request gets one new login and one more try, so a server that keeps losing the session cannot trap it.
void WebManager::FinishGetServerTypedData(const HttpForm& reqParams, const HttpRequest& request,
                                          OnLostSession onLostSession, const ServerRawDataListenerCallback& callback) {
    if (!request.Error().empty() || !SaysSessionIsLost(request)) {
        callback(request.Body(), OutcomeOf(request));
    } else if (onLostSession == OnLostSession::Fail) {
        callback(request.Body(), "lost session");
    } else {
        EstablishSession([this, reqParams, callback](const std::string& error) {
            if (error.empty())
                StartRoutine(GetServerTypedData(reqParams, OnLostSession::Fail, callback));
            else
                callback({}, error);
        });
    }
}

Routine WebManager::GetServerRawData(std::string url, ServerRawDataListenerCallback callback) {
    const HttpRequest request(url);
    while (!request.IsDone())
        co_await NextFrame();
    const bool isLost = !request.Error().empty() && SaysSessionIsLost(request);
    callback(request.Body(), isLost ? "lost session" : OutcomeOf(request));
}

} // namespace flonk
