#include "bench/Startup.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Scene.h"
#include "events/schedule/TimedEvents.h"
#include "hub/SceneNames.h"

namespace flonk {
namespace {

// What any SDL program pays before its first picture: a window of the game's kind with a renderer that waits for the
// display, cleared and shown.
bool OpenBareWindow() {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return false;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1550, 872,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* device = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!device)
        return false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
    SDL_RenderClear(device);
    SDL_RenderPresent(device);
    return true;
}

double Now() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The game as the player starts it, frame by frame, until home has been drawn once. The time is taken there, before
// the engine shuts down, as the bare window's is taken before SDL quits.
bool OpenGameHome(const std::filesystem::path& dataFolder, double& drawnAt, rusage& usage) {
    EngineOptions options{.dataFolder = dataFolder, .window = WindowOptions{.title = "flOnk!", .icon = "icon_2x"}};
    TimedEvents::StartReadingCalendar();
    Engine engine(options);
    StartGame();
    Renderer& renderer = engine.GetRenderer();
    for (int frame = 0; frame < 600; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        engine.RunFrame();
        renderer.Paint();
        renderer.Submit();
        renderer.Present();
        if (Scene::Current().Name() == sceneNames::home) {
            drawnAt = Now();
            getrusage(RUSAGE_SELF, &usage);
            return true;
        }
    }
    return false;
}

} // namespace

int MeasureStartup(const std::string& what, double launchedAt) {
    const auto dataFolder = std::filesystem::temp_directory_path() / ("flonk-start-" + std::to_string(getpid()));
    double drawnAt = 0;
    rusage usage{};
    const bool opened = what == "bare" ? OpenBareWindow() : what == "game" && OpenGameHome(dataFolder, drawnAt, usage);
    if (what == "bare") {
        drawnAt = Now();
        getrusage(RUSAGE_SELF, &usage);
    }
    std::filesystem::remove_all(dataFolder);
    if (!opened) {
        std::fprintf(stderr, "cannot open %s: %s\n", what.c_str(), SDL_GetError());
        return 1;
    }
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    std::printf("%s %.3f s %.1f MB %.3f s\n", what.c_str(), drawnAt - launchedAt, usage.ru_maxrss / 1024.0,
                seconds(usage.ru_utime) + seconds(usage.ru_stime));
    return 0;
}

} // namespace flonk
