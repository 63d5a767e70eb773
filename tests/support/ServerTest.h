#pragma once

#include "server/WebManager.h"
#include "standin/StandInServer.h"
#include "support/GameTest.h"

namespace flonk {

// The game at its first start, online: a stand-in server is configured, across restarts too.
class ServerTest : public GameTest {
protected:
    template <class Reply>
    struct Outcome {
        Reply reply;
        std::string error;
    };

    ServerTest();

    // The scene's client, which is added if the scene has none.
    WebManager& Client();

    // Calls an action of the client, and checks that it calls back once, and not inside the call.
    template <class Reply = WebActionStatusSpec, class Action, class... Args>
    Outcome<Reply> Ask(Action action, const Args&... args) {
        std::vector<Outcome<Reply>> outcomes;
        (Client().*action)(args..., [&](const Reply& reply, const std::string& error) {
            outcomes.push_back({reply, error});
        });
        EXPECT_TRUE(outcomes.empty());
        RunFor(1);
        EXPECT_EQ(outcomes.size(), 1u);
        return outcomes.at(0);
    }

    StandInServer server{TempPath("server.pem")};
};

} // namespace flonk
