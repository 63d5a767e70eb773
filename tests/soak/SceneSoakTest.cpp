// A restless player who taps and drags anywhere in the four scenes, online, while the server fails now and then.
// Wherever it has got to, the player can always get back home, and the game does not grow from visit to visit.
#include <cstdio>
#include <set>

#include <unistd.h>

#include "driver/BoardCommands.h"
#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/draw/Screen.h"
#include "engine/platform/Http.h"
#include "soak/Soak.h"
#include "support/HomeTest.h"
#include "support/ServerTest.h"

namespace flonk {
namespace {

constexpr int actionsPerVisit = 40;
constexpr int visitsPerSeed = 4;

std::size_t ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<std::size_t>(resident) * sysconf(_SC_PAGESIZE);
}

class SceneSoakTest : public HomeTest<ServerTest>, public testing::WithParamInterface<int> {
protected:
    // Random taps find dead ends and refusals by design; what this looks for is a crash, a hang or a locked screen.
    // Frames run on while a request is out, as in a live game, so that a stalled reply holds up only its caller.
    SceneSoakTest() {
        AllowProblem("");
        Engine::Current().WaitForRequests(false);
        Http::SetTimeout(2);
    }

    void Visit(const std::string& scene) {
        if (scene == sceneNames::level)
            BoardDriver::StartPlayerLevel(EasyLevel("soaked"));
        else if (scene == sceneNames::editor)
            BoardDriver::EditPlayerLevel(0);
        else
            Stage::Load(scene);
        RunFor(0.5);
    }

    Vec2 AnyPixel() const {
        const Vec2 size = Screen::Size();
        return {Random::Float(0, size.x), Random::Float(0, size.y)};
    }

    // Mostly a control that is on show, else anywhere at all.
    Vec2 SomewhereToTap() {
        const ScreenReport screen = driver.ReadScreen();
        if (screen.buttons.empty() || Random::Chance(0.3f))
            return AnyPixel();
        const std::vector<int> rect = Random::Pick(screen.buttons).rect;
        return {rect.at(0) + rect.at(2) / 2.0f, rect.at(1) + rect.at(3) / 2.0f};
    }

    void Act() {
        const int draw = Random::Int(0, 100);
        if (draw < 50) {
            driver.Press(SomewhereToTap());
            driver.Release();
        } else if (draw < 75) {
            driver.Press(SomewhereToTap());
            for (int step = Random::Int(1, 6); step > 0; --step)
                driver.Move(AnyPixel());
            driver.Release();
        } else if (draw < 80) {
            driver.Press(SomewhereToTap());
            RunFor(Random::Float(0.5f, 2));
            driver.Release();
        } else if (draw < 90) {
            FailTheServer();
        } else {
            RunFor(Random::Float(0, 2));
        }
        RunFor(Random::Chance(0.5f) ? 0 : Random::Float(0, 0.5f));
    }

    void FailTheServer() {
        for (const std::string& action : server.TakeActions())
            seenActions.insert(action);
        if (Random::Chance(0.2f) || seenActions.empty())
            return server.LoseSessions();
        const StandInServer::Fault faults[] = {
            {"", 500}, {"{\"actionstatustype\":", 200}, {"[]", 200}, {"", 200, true}};
        server.FailNext(Random::Pick(seenActions), Random::Pick(faults), Random::Int(1, 4));
    }

    // Whatever is open, the way home is never barred for good.
    void ExpectTheWayHome() {
        GameManager::UnPauseGame();
        Stage::Load(sceneNames::home);
        RunFor(1);
        EXPECT_EQ(driver.ReadScreen().scene, sceneNames::home);
        EXPECT_TRUE(Home());
    }

    std::set<std::string> seenActions;
};

TEST_P(SceneSoakTest, EveryVisitEndsAtHomeAndLeavesNothingBehind) {
    SCOPED_TRACE(fmt::format("repeat with FLONK_SOAK=1 FLONK_SOAK_SEED={}", GetParam()));
    Random::Seed(GetParam());
    const std::string scenes[] = {sceneNames::home, sceneNames::level, sceneNames::editor, sceneNames::arcade};
    std::size_t firstBytes = 0;
    for (int visit = 0; visit < visitsPerSeed && !HasFailure(); ++visit) {
        const std::string scene = Random::Pick(scenes);
        SCOPED_TRACE(fmt::format("visit {} to {}", visit, scene));
        Visit(scene);
        for (int action = 0; action < actionsPerVisit && !HasFailure(); ++action)
            Act();
        ExpectTheWayHome();
        if (visit == 0)
            firstBytes = ResidentBytes();
    }
    // Ten megabytes of slack for caches that fill once, such as glyphs and pictures first shown. The address
    // sanitizer holds freed memory back on purpose, and finds leaks itself.
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(ResidentBytes(), firstBytes + (10u << 20));
#else
    (void)firstBytes;
#endif
}

INSTANTIATE_TEST_SUITE_P(Seed, SceneSoakTest, soak::Seeds(3), testing::PrintToStringParamName());

} // namespace
} // namespace flonk
