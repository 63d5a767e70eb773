#include <csignal>
#include <iostream>

#include "app/CommandLine.h"
#include "engine/platform/Files.h"
#include "standin/StandInServer.h"

namespace {

using namespace flonk;

struct Options {
    std::string configFile;
    int sampleCount = 120;
    std::string date;
    std::string grantFile;
};

// Runs inside StandInServer::Edit, so no request sees a half-prepared world. The date must be set
// before the samples are shared, because Share stamps each level with the world's current time.
void Prepare(StandInWorld& world, const Options& options) {
    // Assigning first and testing after lets one optional serve both ends: text that does not
    // parse leaves it empty, and that is the error.
    if (!options.date.empty() && !(world.now = DateTime::FromIso(options.date)))
        throw std::runtime_error("--date must look like 2027-01-15T12:00:00Z");
    std::string error;
    if (!options.grantFile.empty() && !FromJson(Files::Read(options.grantFile), world.restoreGrant, error))
        throw std::runtime_error(options.grantFile + ": " + error);
    world.ShareSamples(options.sampleCount);
}

void ServeUntilInterrupted(const Options& options) {
    // Blocked before the server's threads start, so that they inherit the mask and only this one hears them.
    sigset_t interruptions;
    sigemptyset(&interruptions);
    sigaddset(&interruptions, SIGINT);
    sigaddset(&interruptions, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &interruptions, nullptr);

    StandInServer server(options.configFile + ".pem");
    server.Edit([&](StandInWorld& world) { Prepare(world, options); });
    Files::Write(options.configFile, server.ConfigJson() + '\n');
    std::cout << "ready" << std::endl;

    int received = 0;
    // Takes the pending signal instead of letting it kill the process, so the function returns
    // normally and the server's destructor stops its threads.
    sigwait(&interruptions, &received);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("A stand-in for the game server of flOnk!, on a free loopback port. It keeps everything in memory.",
                 "flonk-standin");
    app.add_option("--write-config", options.configFile, "Where to write the configuration that reaches it")
        ->required();
    app.add_option("--samples", options.sampleCount, "How many built-in levels to offer as shared ones")
        ->capture_default_str();
    app.add_option("--date", options.date, "A fixed date to answer with, such as 2027-01-15T12:00:00Z");
    app.add_option("--grant", options.grantFile, "A JSON file with a restore-progress grant to offer");
    return RunProgram(app, argc, argv, [&] { ServeUntilInterrupted(options); });
}
