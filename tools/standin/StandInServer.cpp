/*
 * Serves the game's protocol over HTTPS and hands the actions of logged-in players to a
 * StandInWorld. Each request is recorded, waits while its action is held, and then gets either the
 * next fault queued for that action or the real answer. A client logs in by asking for a session
 * with a ping, sending it back with the name, password and hash, and then carrying it as a cookie.
 * Request threads and the public methods share the state under one mutex, so requests are answered
 * one at a time, but waiting ones let the mutex go.
 */
#include "standin/StandInServer.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/data/Crypto.h"
#include "engine/data/OrderedMap.h"
#include "engine/data/Text.h"
#include "engine/platform/Config.h"
#include "engine/platform/Files.h"
#include "foundation/utils/Utils.h"
#include "standin/LoopbackCertificate.h"

namespace flonk {
namespace {

constexpr const char* endpoint = "/flonk/action/go";
constexpr const char* loginName = "standins";

// Decodes one name or value of a form: "a%2Fb+c" becomes "a/b c". The loop's own step passes the
// percent sign and the extra two pass its hex digits.
std::string Unescape(const std::string& text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%') {
            plain += static_cast<char>(std::stoi(text.substr(at + 1, 2), nullptr, 16));
            at += 2;
        } else {
            plain += text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

// The library's own reader forgets the order of the fields, and refuses a form as long as a level.
StandInRequest ParseForm(const std::string& body) {
    StandInRequest request;
    // Splitting comes before unescaping, so an encoded separator stays inside its value:
    // "a=1%262&b" gives a the value "1&2" and b an empty one.
    for (const std::string& field : Text::Split(body, '&', Text::EmptyPieces::Drop)) {
        const std::vector<std::string> sides = Text::Split(field, '=');
        request.form.emplace_back(Unescape(sides.front()), sides.size() > 1 ? Unescape(sides[1]) : "");
    }
    return request;
}

} // namespace

// Owns the listening thread and all that the request handlers touch. The thread starts at the end
// of the constructor, when every member exists, and is joined in the destructor before any member
// goes.
struct StandInServer::Service {
    // The path is made absolute because ConfigJson passes it on, and its reader may run in another
    // directory.
    explicit Service(const std::string& certificateFile) : certificateFile(std::filesystem::absolute(certificateFile)) {
        Files::Write(certificateFile, identity.ToPem());
        Route();
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0)
            throw std::runtime_error("cannot listen on the loopback address");
        listener = std::thread([this] { server.listen_after_bind(); });
        // A server that has not begun to run cannot be stopped.
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~Service() {
        {
            // The flag changes under the mutex so that a handler cannot test it, miss the
            // notification and then sleep for good. Both groups of sleepers must be woken before
            // the join, which would otherwise wait for them.
            const std::lock_guard lock(mutex);
            isStopping = true;
        }
        stopping.notify_all();
        released.notify_all();
        server.stop();
        listener.join();
    }

    void Route() {
        // An idle connection would hold up the stop.
        server.set_keep_alive_max_count(1);
        server.set_tcp_nodelay(true);
        // A GET passes on its action and no other field, so the world reads the rest as empty.
        server.Get(endpoint, [this](const httplib::Request& http, httplib::Response& response) {
            Serve({{{"action", http.get_param_value("action")}}}, http, response);
        });
        server.Post(endpoint, [this](const httplib::Request& http, httplib::Response& response,
                                     const httplib::ContentReader& read) {
            std::string body;
            read([&body](const char* bytes, std::size_t count) {
                body.append(bytes, count);
                return true;
            });
            Serve(ParseForm(body), http, response);
        });
    }

    void Serve(const StandInRequest& request, const httplib::Request& http, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before any waiting, so TakeRequests also shows requests that are still held.
        requests.push_back(request);
        released.wait(lock, [&] { return isStopping || !heldActions.contains(request["action"]); });
        // Looked up after the wait, so a fault queued while the request was held still applies to
        // it.
        std::deque<Fault>& dueFaults = faults[request["action"]];
        if (dueFaults.empty()) {
            response.set_content(Answer(request, http, response), "text/plain");
            return;
        }
        const Fault fault = std::move(dueFaults.front());
        dueFaults.pop_front();
        // A stalled request sleeps on a condition of its own, which ReleaseReplies does not touch.
        // The wait gives up the mutex, so other requests go on meanwhile.
        if (fault.stall)
            stopping.wait(lock, [this] { return isStopping; });
        response.status = fault.status;
        response.set_content(fault.body, "text/plain");
    }

    std::string Answer(const StandInRequest& request, const httplib::Request& http, httplib::Response& response) {
        const std::string action = request["action"];
        // The whole Cookie header is compared with the stored "session=..." text, so a client that
        // sends further cookies beside it counts as logged out.
        const bool isLoggedIn = sessionCookies.contains(http.get_header_value("Cookie"));
        if (action == "mobileping")
            return *offeredSessions.insert(Crypto::NewUuid()).first;
        if (action == "mobilepong")
            return isLoggedIn ? "1" : "0";
        if (action == "mobilelogin")
            return ToJson(LogIn(request, response));
        // The date is the one world action answered without a login.
        if (!isLoggedIn && action != "mobilegetdatetime")
            return "firebaseredirect";
        return Utils::EscapeJsonDataForWeb(world.Answer(request));
    }

    WebActionStatusSpec LogIn(const StandInRequest& request, httplib::Response& response) {
        const std::string session = request["loginsess"];
        // The erase comes first in the chain, so a session is spent by its first login attempt,
        // even one with a wrong password, and the client must ping again. The hash is the MD5 of
        // the password followed directly by the session.
        const bool isGenuine = offeredSessions.erase(session) && request["loginname"] == loginName &&
                               request["loginpass"] == loginPassword &&
                               request["loginhash"] == Utils::GetMd5Hash(loginPassword + session);
        if (!isGenuine)
            return {"error", "login refused"};
        sessionCookies.insert("session=" + session);
        response.set_header("Set-Cookie", "session=" + session + "; Path=/; Secure; HttpOnly");
        return {"success", ""};
    }

    const std::string certificateFile;
    const std::string loginPassword = Crypto::NewUuid();
    // Must be declared before the server, which is built from its raw pointers; members are
    // initialised in order of declaration.
    const LoopbackCertificate identity;
    httplib::SSLServer server{identity.certificate.get(), identity.key.get()};
    int port = 0;
    std::thread listener;

    std::mutex mutex; // guards all that follows
    std::condition_variable stopping;
    std::condition_variable released;
    bool isStopping = false;
    std::set<std::string> heldActions;
    StandInWorld world;
    std::set<std::string> offeredSessions;
    std::set<std::string> sessionCookies;
    std::map<std::string, std::deque<Fault>> faults;
    std::vector<StandInRequest> requests;
};

StandInServer::StandInServer(const std::string& certificateFile)
    : service(std::make_unique<Service>(certificateFile)) {}

StandInServer::~StandInServer() = default;

// Needs no lock: the port, path and password are settled before the constructor returns and stay
// as they are.
std::string StandInServer::ConfigJson() const {
    return ToJson(OrderedMap<std::string, std::string>{{"serverHost", "127.0.0.1:" + std::to_string(service->port)},
                                                       {"serverCaFile", service->certificateFile},
                                                       {"loginName", loginName},
                                                       {"loginPassword", service->loginPassword}});
}

void StandInServer::Configure() const {
    FromJson(ConfigJson(), Config::Get());
}

// The mutex is held while the callback runs, so the callback must not call a method of this server
// that locks it too, such as FailNext or TakeRequests.
void StandInServer::Edit(const std::function<void(StandInWorld&)>& edit) {
    const std::lock_guard lock(service->mutex);
    edit(service->world);
}

// Sessions offered by a ping but not yet used for a login survive this.
void StandInServer::LoseSessions() {
    const std::lock_guard lock(service->mutex);
    service->sessionCookies.clear();
}

// Faults queue up behind those already due for the action, and each request uses up one. With
// times at 2, the next two requests fail and the third is answered properly.
void StandInServer::FailNext(const std::string& action, const Fault& fault, int times) {
    const std::lock_guard lock(service->mutex);
    std::deque<Fault>& due = service->faults[action];
    due.insert(due.end(), times, fault);
}

void StandInServer::HoldReplies(const std::string& action) {
    const std::lock_guard lock(service->mutex);
    service->heldActions.insert(action);
}

// Lets go of all held actions at once, not just one.
void StandInServer::ReleaseReplies() {
    {
        const std::lock_guard lock(service->mutex);
        service->heldActions.clear();
    }
    service->released.notify_all();
}

std::vector<StandInRequest> StandInServer::TakeRequests() {
    const std::lock_guard lock(service->mutex);
    return std::exchange(service->requests, {});
}

// Empties the same list as TakeRequests, so a caller gets either the requests or their actions,
// not both. The lock is left to TakeRequests, since taking it here as well would deadlock.
std::vector<std::string> StandInServer::TakeActions() {
    std::vector<std::string> actions;
    for (const StandInRequest& request : TakeRequests())
        actions.push_back(request["action"]);
    return actions;
}

} // namespace flonk
