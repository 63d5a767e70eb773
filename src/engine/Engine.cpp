/*
 * Runs the life of the one engine a process may have at a time, from opening the platform to
 * tearing it down. Both the windowed loop and the headless methods go through Advance; the first
 * passes measured time, the others a fixed step. Within a frame the clock moves first, then a due
 * stage switch happens, replies are polled, the scene runs and input is closed off.
 */
#include "engine/Engine.h"

#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>

#include "engine/BuildInfo.h"
#include "engine/audio/Speaker.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Reset.h"
#include "engine/draw/Font.h"
#include "engine/draw/Screen.h"
#include "engine/platform/Config.h"
#include "engine/platform/DateClock.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Http.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"
#include "engine/ui/Input.h"

namespace flonk {
namespace {

// Set before Start and cleared at the very end of Stop, so code that runs during either can still
// call Engine::Current.
Engine* current = nullptr;

void RequireAssets() {
    const std::string folder = BuildInfo::AssetFolder();
    if (!Files::Exists(folder + "/art/index.tsv") || !Font::IsAvailable())
        throw std::runtime_error("the game's assets are missing from " + folder);
}

// Frames that the display paces are equally long, however the clock's readings wobble.
double Steadied(double measured, double refresh) {
    // At 60 Hz a refresh is 16.7 ms: a reading of 17.5 ms is within the 10% margin and counts as
    // 16.7, while 33 ms passes through as a real delay.
    return std::abs(measured - refresh) < 0.1 * refresh ? refresh : measured;
}

} // namespace

Engine::Engine(EngineOptions engineOptions) : options(std::move(engineOptions)) {
    // Thrown before current is touched, so the engine already running is left as it was.
    if (current)
        throw std::logic_error("an engine is already running");
    current = this;
    // A constructor that throws never reaches its destructor, so Stop has to be called here. Stop
    // must therefore cope with a Start that got only part of the way.
    try {
        Start();
    } catch (...) {
        Stop();
        throw;
    }
}

Engine::~Engine() {
    Stop();
}

Engine& Engine::Current() {
    if (!current)
        throw std::logic_error("there is no engine");
    return *current;
}

void Engine::Start() {
    if (options.developer)
        PinLogOutput(true);
    RequireAssets();
    Config::Load(options.configFile);
    Folders::OpenData(options.dataFolder);

    std::random_device entropy;
    // Each call of the random device gives 32 bits, so two are joined into a 64-bit seed.
    Random::Seed(options.seed.value_or(std::uint64_t{entropy()} << 32 | entropy()));

    if (options.window) {
        window = Window::Open(*options.window);
        Device::UseSystem();
        Speaker::Open();
        FrameClock::FollowMachineClock();
    } else {
        Screen::SetSize(options.headlessSize);
        DateClock::SetVirtual(options.headlessDate.value_or(DateClock::Universal()));
    }
    Stage::Open("", {});
}

void Engine::Stop() {
    // The stage closes before the flush, so that writes requested while it goes down reach the
    // disk too. It also closes before the reset hooks, one of which closes the audio device that
    // audio sources still call as they are destroyed.
    Stage::Close();
    // Every save asked for is on the disk before anything is forgotten.
    FileWriter::Flush();
    OnReset::RunAll();
    window.reset();
    current = nullptr;
}

void Engine::RunUntilClosed() {
    double lastFrame = Time::Real();
    Stage::SwitchIfDue();
    while (window->HandleEvents()) {
        const double refresh = window->RefreshSeconds();
        // Also the starting point for the pacing below. At 60 Hz a frame that took 3 ms is under
        // half a refresh, so the loop sleeps 15.8 - 3 = 12.8 ms and wakes a little before the next
        // refresh.
        const double now = Time::Real();
        Advance(Steadied(now - std::exchange(lastFrame, now), refresh));
        if (!window->IsMinimized())
            window->DrawFrame();
        Speaker::DecodeAhead();

        // A display that does not hold the frame back, or is not being drawn to, must not make us spin.
        if (const double taken = Time::Real() - now; taken < 0.5 * refresh)
            std::this_thread::sleep_for(std::chrono::duration<double>(0.95 * refresh - taken));
    }
}

void Engine::Advance(double seconds) {
    FrameClock::BeginFrame(seconds);
    Stage::SwitchIfDue();
    Http::Poll();
    Scene::Current().RunFrame();
    Input::EndFrame();
}

void Engine::RunFrame() {
    // Waiting comes before Advance, so that its poll can deliver the finished replies within this
    // same frame.
    if (waitsForRequests)
        Http::WaitForAll();
    Advance(headlessFrameSeconds);
}

void Engine::RunFor(double seconds) {
    // Part of a frame counts as a whole one: 0.11 s is 6.6 frames and runs 7. The small
    // subtraction keeps rounding noise from turning an exact 6 into 7.
    for (long frames = std::lround(std::ceil(seconds / headlessFrameSeconds - 1e-4)); frames > 0; --frames)
        RunFrame();
}

bool Engine::RunUntil(const std::function<bool()>& condition, double mostSeconds) {
    // The condition is tested before the first frame, so one that already holds returns true
    // without running any, even with a limit of 0.
    for (double waited = 0; !condition(); waited += headlessFrameSeconds) {
        if (waited >= mostSeconds)
            return false;
        RunFrame();
    }
    return true;
}

Renderer& Engine::GetRenderer() {
    if (window)
        return window->GetRenderer();
    // One surface serves the whole process and is never closed: the graphics driver is slow to start, and leaks
    // when it is unloaded.
    static Window* const surface = Window::OpenHeadless().release();
    return surface->GetRenderer();
}

} // namespace flonk
