#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/platform/DateTime.h"
#include "engine/platform/Window.h"

namespace flonk {

class Renderer;

struct EngineOptions {
    std::string dataFolder;
    std::string configFile; // overrides single keys of the shipped configuration
    bool developer = false; // keeps the log on, and lets the game show its developer tools

    // Without a window the engine is headless: silent, with virtual clocks, and drawing only when asked for a picture.
    std::optional<WindowOptions> window;
    Vec2 headlessSize{1550, 872};
    std::optional<DateTime> headlessDate; // universal time at the start; today's when not given
    std::optional<std::uint64_t> seed;
};

// Starts the platform, runs the frames, and forgets everything when it ends, so that another engine can follow it in
// the same process. It begins with an empty scene.
class Engine {
public:
    static constexpr double headlessFrameSeconds = 1.0 / 60;

    // Throws std::runtime_error, with one line for the player, when the game cannot start.
    explicit Engine(EngineOptions options);
    ~Engine();

    static Engine& Current();
    static bool IsDeveloperMode() { return Current().options.developer; }

    void RunUntilClosed();

    // Headless time, as fast as the machine goes. A frame waits for the requests under way, unless told not to: then
    // replies come in when they will, some frames later, as in a live game.
    void RunFrame();
    void WaitForRequests(bool waits) { waitsForRequests = waits; }
    void RunFor(double seconds);

    // False when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, double mostSeconds);

    // Headless, the first call opens a surface to draw on.
    Renderer& GetRenderer();

private:
    void Start();
    void Stop();
    void Advance(double seconds);

    EngineOptions options;
    std::unique_ptr<Window> window;
    bool waitsForRequests = true;
};

} // namespace flonk
