#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "standin/StandInWorld.h"

namespace flonk {

// A game server for tests and development. It speaks the real protocol over HTTPS on a free loopback port, from
// threads of its own, for as long as it exists: the login is checked, and the session rides on a cookie.
class StandInServer {
public:
    // What to send in place of the right answer. A stalled request is never answered.
    struct Fault {
        std::string body;
        int status = 200;
        bool stall = false;
    };

    // The certificate for clients to trust is written to this file.
    explicit StandInServer(const std::string& certificateFile);
    ~StandInServer();

    // The configuration that reaches this server, as JSON; and the same put in force for this process.
    std::string ConfigJson() const;
    void Configure() const;

    // Reads or changes what the server knows, between two requests.
    void Edit(const std::function<void(StandInWorld&)>& edit);

    void LoseSessions();
    void FailNext(const std::string& action, const Fault& fault, int times = 1);

    // Keeps the requests of an action waiting, and answers them (rightly, or with a due fault) only once released.
    void HoldReplies(const std::string& action);
    void ReleaseReplies();

    // The requests that arrived since the last call, or only their actions.
    std::vector<StandInRequest> TakeRequests();
    std::vector<std::string> TakeActions();

private:
    struct Service;
    std::unique_ptr<Service> service;
};

} // namespace flonk
