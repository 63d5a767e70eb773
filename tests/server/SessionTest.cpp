/*
 * Follows the order of requests that a session needs: ping and login before the first real request
 * of a scene, and pong when a session seems lost. Request asks for the player's name, and the
 * tests compare the actions that the server saw with the error that came out. Faults are queued on
 * the server per action, and TakeActions empties its list, so each check sees just the requests
 * made since the one before.
 */
#include "engine/platform/Config.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "support/ServerTest.h"

namespace flonk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr char ping[] = "mobileping";
constexpr char pong[] = "mobilepong";
constexpr char login[] = "mobilelogin";
constexpr char getName[] = "mobilegetplayername";
const StandInServer::Fault lostSession{"firebaseredirect to the login page"};

class SessionTest : public ServerTest {
protected:
    // The error that a request for the player's name ends in.
    std::string Request() {
        const auto outcome = Ask<WebPlayerNameSpec>(&WebManager::GetPlayerName);
        // The name must be empty exactly when there is an error, so a reply that was read halfway
        // may not hand on its first part.
        EXPECT_EQ(outcome.reply.playername.empty(), !outcome.error.empty());
        return outcome.error;
    }
};

TEST_F(SessionTest, EachSceneLogsInOnceAndTheTimeNeedsNoLogin) {
    EXPECT_EQ(Ask<WebTimestampSpec>(&WebManager::GetServerTimestamp).reply.dt, "20270115.120000");
    EXPECT_EQ(Request(), "");
    EXPECT_EQ(Request(), "");
    // A new scene starts without a login, so ping and login appear a second time in the list
    // below.
    Stage::Open("next", {});
    EXPECT_EQ(Request(), "");
    EXPECT_THAT(server.TakeActions(),
                ElementsAre("mobilegetdatetime", ping, login, getName, getName, ping, login, getName));
    EXPECT_FALSE(log.Contains(Config::Get().loginPassword));
}

TEST_F(SessionTest, ALostSessionIsMendedOncePerRequest) {
    Request();
    server.TakeActions();

    // The session is really gone here, so pong is followed by a new ping and login before the name
    // is asked for again.
    server.LoseSessions();
    EXPECT_EQ(Request(), "");
    EXPECT_THAT(server.TakeActions(), ElementsAre(getName, pong, ping, login, getName));

    // Only the reply claims a lost session. After pong the request is simply repeated, with no
    // login.
    server.FailNext(getName, lostSession);
    EXPECT_EQ(Request(), "");
    EXPECT_THAT(server.TakeActions(), ElementsAre(getName, pong, getName));

    server.LoseSessions();
    // The first fault starts the mending and the second hits the repeated request. There is no
    // third try, so the error is passed on.
    server.FailNext(getName, lostSession, 2);
    EXPECT_EQ(Request(), "lost session");
    EXPECT_THAT(server.TakeActions(), ElementsAre(getName, pong, ping, login, getName));

    // A login that failed for one request does not use up the next one's.
    server.LoseSessions();
    server.FailNext(login, lostSession);
    EXPECT_EQ(Request(), "lost session");
    server.FailNext(getName, lostSession);
    EXPECT_EQ(Request(), "");
}

TEST_F(SessionTest, EveryFailureEndsInOneErrorAndSendsNothingFurther) {
    // The order of the rows matters. Ping and login are sent again only while no login has
    // succeeded, and the first getName row is the first to get that far.
    const std::tuple<const char*, StandInServer::Fault, const char*> cases[] = {
        {ping, {"", 503}, "HTTP error 503"},
        {ping, {""}, "empty server response"},
        {ping, {"firebaseredirect", 401}, "lost session"},
        {login, {R"({"actionstatustype":"no"})"}, "unknown error"},
        {login, {R"({"actionstatustype":"no","actionstatustext":"closed today"})"}, "closed today"},
        {login, {"<html>"}, "json exception parsing server response: "},
        {getName, {"firebaseredirect", 401}, "HTTP error 401"},
        {getName, {""}, "empty server response"},
        {getName, {R"({"playername":"half","playerstatus":7})"}, "json exception parsing server response: "},
        {getName, {std::string(100'000, '[')}, "json exception parsing server response: "},
        {getName, {std::string(17 << 20, ' ')}, "The reply is too large"},
    };
    for (const auto& [action, fault, error] : cases) {
        server.FailNext(action, fault);
        EXPECT_THAT(Request(), StartsWith(error));
        // The action at fault must be the last one sent: a failed ping, for example, may not be
        // followed by a login.
        EXPECT_EQ(server.TakeActions().back(), action);
    }
    EXPECT_EQ(Request(), "");
}

TEST_F(SessionTest, AWrongPasswordOrCertificateOrADeadServerIsAnError) {
    Config::Get().loginPassword = "guess";
    EXPECT_EQ(Request(), "login refused");
    server.TakeActions();

    // Configure points the settings at the impostor, certificate file included, so ours is kept
    // here and put back. The connection then fails before any action arrives.
    const std::string ourCertificate = Config::Get().serverCaFile;
    {
        StandInServer impostor(TempPath("impostor.pem"));
        impostor.Configure();
        Config::Get().serverCaFile = ourCertificate;
        Stage::Open("next", {});
        EXPECT_THAT(Request(), HasSubstr("certificate"));
        EXPECT_TRUE(impostor.TakeActions().empty());
    }
    // The settings still name the impostor, which is gone by now, so nothing answers there.
    EXPECT_THAT(Request(), HasSubstr("connect"));
}

TEST_F(SessionTest, WithNoHostTheDeviceIsOfflineAndRequestsFailLater) {
    Config::Get().serverHost.clear();
    EXPECT_FALSE(Device::IsInternetReachable());
    WebManager::LogPlayerMiscStats("howtoplay", "tips 1 time 2");
    EXPECT_THAT(Request(), HasSubstr("offline"));
    EXPECT_FALSE(log.Contains("LogPlayerMiscStats"));
    EXPECT_TRUE(server.TakeActions().empty());
}

TEST_F(SessionTest, ASilentServerHoldsUpNoFrameAndTimesOut) {
    // One stall is for the scene that is left below, the other for the scene that runs into the
    // timeout.
    server.FailNext(ping, {.stall = true}, 2);
    bool calledBack = false;
    Client().GetPlayerName([&](const auto&, const auto&) { calledBack = true; });

    // As in a window, where nothing waits for the network.
    while (server.TakeActions().empty()) {
        Http::Poll();
        Scene::Current().RunFrame();
    }
    // Leaving the scene while its ping is unanswered must also drop the callback, as calledBack
    // shows at the end.
    Stage::Open("next", {});

    Http::SetTimeout(0.2);
    EXPECT_THAT(Request(), HasSubstr("Timeout"));
    EXPECT_FALSE(calledBack);
}

} // namespace
} // namespace flonk
