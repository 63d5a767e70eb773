// Times the work that must fit into a frame, on a headless engine. Only the figures of an optimised build mean much.
// "flonk-bench --start bare|game LAUNCHED" instead measures how long a window takes to show its first picture, and
// tools/bench/startup.sh runs it.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/Game.h"
#include "bench/Startup.h"
#include "engine/Engine.h"

int main(int argc, char** argv) {
    if (argc == 4 && argv[1] == std::string("--start"))
        return flonk::MeasureStartup(argv[2], std::stod(argv[3]));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const auto dataFolder = std::filesystem::temp_directory_path() / ("flonk-bench-" + std::to_string(getpid()));
    {
        flonk::EngineOptions options;
        options.dataFolder = dataFolder;
        options.seed = 1;
        flonk::Engine engine(options);
        flonk::SetUpGame();
        benchmark::RunSpecifiedBenchmarks();
    }
    std::filesystem::remove_all(dataFolder);
}
