/*
 * Runs the game without a window and drives it over standard input and output. The command line is
 * turned into engine options, then the engine, the driver and the game start in that order, and
 * each line read is passed to the driver until the input ends.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "driver/Driver.h"
#include "engine/Engine.h"
#include "engine/data/Text.h"
#include "engine/platform/Config.h"

namespace {

using namespace flonk;

// "1550x872" gives 1550 and 872. A wrong number of parts, or a part that is no number, counts as 0
// and so fails the same range check as a side that is too small or too large. The count is tested
// before a part is read, which keeps the index in range.
Vec2 ParseSize(const std::string& text) {
    const auto sides = Text::Split(text, 'x');
    const auto side = [&](std::size_t index) {
        const int pixels = sides.size() == 2 ? Text::ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < 1 || pixels > 8192)
            throw std::runtime_error("--size takes a width and a height, such as 1550x872");
        return pixels;
    };
    return Vec2(side(0), side(1));
}

DateTime ParseDate(const std::string& text) {
    if (const auto date = DateTime::FromIso(text))
        return *date;
    throw std::runtime_error("--date takes a universal time, such as 2027-01-15T12:00:00Z");
}

} // namespace

int main(int argc, char** argv) {
    EngineOptions options;
    std::uint64_t seed = 1;
    std::string size = "1550x872";
    std::string date;

    CLI::App app("Plays flOnk! without a window: one command a line in, one line of JSON out", "flonk-drive");
    app.add_option("--data", options.dataFolder, "Keep saved files in this folder")->type_name("DIR")->required();
    app.add_option("--config", options.configFile, "Override configuration keys from this file")->type_name("FILE");
    app.add_option("--seed", seed, "The seed of all chance")->type_name("N");
    app.add_option("--size", size, "The window's size in pixels")->type_name("WxH");
    app.add_option("--date", date, "The universal time at the start")->type_name("DATE");
    app.add_flag("--developer", options.developer, "Print the log and show the developer panels");

    // The size and the date are parsed inside the callback, because their texts hold the user's
    // values only after RunProgram has read the arguments.
    return RunProgram(app, argc, argv, [&] {
        options.seed = seed;
        options.headlessSize = ParseSize(size);
        if (!date.empty())
            options.headlessDate = ParseDate(date);
        if (options.configFile.empty())
            options.configFile = Config::FindUserFile();

        PinLogOutput(false);
        // The options must be complete by now, as the engine is built from them. The driver is
        // declared after the engine and so is destroyed before it.
        Engine engine(options);
        Driver driver;
        StartGame();
        engine.RunFrame();
        // A blank line is skipped and gets no answer. The endl flushes each answer, so a program
        // that waits at the other end of a pipe gets it before it sends the next command.
        for (std::string line; std::getline(std::cin, line);)
            if (!Text::Trim(line).empty())
                std::cout << driver.Answer(line) << std::endl;
    });
}
