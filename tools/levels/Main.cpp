// Plays the levels of a suite with a test bot, on as many seeds as asked, and prints one line of JSON a try.
// flonk-levels runs it to set the moves of the levels that it makes, and to measure them.
#include <iostream>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/platform/Files.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSuite.h"
#include "levels/LevelTrial.h"

namespace {

using namespace flonk;

// One line of output. It is filled by position in main, so the order of these members must match
// the braces there. The moves are those that the bot used, not those that the level allows.
struct TryLine {
    int level = 0;
    std::uint64_t seed = 0;
    bool won = false;
    bool stalled = false;
    unsigned moves = 0;
    unsigned score = 0;
    std::vector<std::string> problems;

    void Fields(FieldVisitor& field) {
        field("level", level);
        field("seed", seed);
        field("won", won);
        field("stalled", stalled);
        field("moves", moves);
        field("score", score);
        field("problems", problems);
    }
};

} // namespace

int main(int argc, char** argv) {
    EngineOptions options;
    std::string suiteFile;
    std::string botName = "bestmove";
    std::vector<int> levelIndexes;
    std::uint64_t firstSeed = 1;
    unsigned seedCount = 1;
    unsigned moves = 0;
    std::string skill = "hard";

    CLI::App app("Plays the levels of a suite with a test bot, one line of JSON a try", "flonk-levelplay");
    app.add_option("--data", options.dataFolder, "Keep saved files in this folder")->type_name("DIR")->required();
    app.add_option("--bot", botName, "firstmove, lowestmove, randommove or bestmove");
    app.add_option("--level", levelIndexes, "Play only these levels, counted from 0")->type_name("INDEX");
    app.add_option("--seed", firstSeed, "The first seed")->type_name("N");
    app.add_option("--tries", seedCount, "How many seeds, one after another")->type_name("N");
    app.add_option("--moves", moves, "Play with this many moves instead of the level's own")->type_name("N");
    app.add_option("--skill", skill, "The zapbot's skill on versus levels: easy, medium or hard");
    app.add_option("suite", suiteFile, "A level suite as JSON")->required();

    return RunProgram(app, argc, argv, [&] {
        LevelSuite suite;
        std::string error;
        if (!FromJson(Files::Read(suiteFile), suite, error))
            throw std::runtime_error(suiteFile + " is no level suite: " + error);
        // Done before the levels are counted or fetched.
        suite.Combobulate();
        // Without --level the list is filled with every index from 0, so the loop below serves
        // both cases.
        if (levelIndexes.empty())
            for (int index = 0; index < suite.GetLevelCount(); ++index)
                levelIndexes.push_back(index);

        PinLogOutput(false);
        // Must exist before the first trial, as PlayTrial runs the current engine.
        Engine engine(options);
        SetUpGame();
        GameManager::SetZapbotSkillLevel(skill);
        for (const int index : levelIndexes) {
            const auto level = suite.GetLevelDataByIndex(index);
            // An index is looked up only when its turn comes. With "--level 0 --level 99" on a
            // shorter suite, the lines of level 0 are printed before the error ends the run.
            if (!level)
                throw std::runtime_error("no level " + std::to_string(index));
            // A copy, so that --moves changes what is played and not the suite. At 0, the default,
            // the level keeps its own number of moves.
            LevelData played = *level;
            if (moves > 0)
                played.initMoveCount = moves;
            // Each level is played on the same seeds, so their results can be compared: a first
            // seed of 5 and 3 tries give 5, 6 and 7. With 0 tries nothing is played.
            for (std::uint64_t seed = firstSeed; seed < firstSeed + seedCount; ++seed) {
                const TrialResult trial = PlayTrial(played, botName, seed);
                // The endl flushes each line when its try ends, so results can be followed as they
                // come and survive a later failure.
                std::cout << ToJson(TryLine{index, seed, trial.won, trial.stalled, trial.usedMoveCount, trial.score,
                                            trial.problems})
                          << std::endl;
            }
        }
    });
}
