/*
 * Gives each test its own engine, with a temporary data folder, a fixed date and a fixed seed, and
 * at the end fails the test for logged problems it did not allow and for expected ones that never
 * came.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <filesystem>

#include "engine/scene/Scene.h"

namespace flonk {
namespace {

// In memory where the system offers it, since every save is synced to the disk.
std::string MakeTempFolder() {
    // mkdtemp overwrites the X's in place, so folder then holds the real name; if it fails, the
    // next base is tried.
    for (const std::filesystem::path& base :
         {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path()})
        if (std::string folder = base / "flonk-test-XXXXXX"; mkdtemp(folder.data()))
            return folder;
    throw std::runtime_error("cannot make a temporary folder");
}

} // namespace

EngineTest::EngineTest() : tempFolder(MakeTempFolder()) {
    PinLogOutput(std::getenv("FLONK_LOG") != nullptr);
    options.dataFolder = TempPath("data");
    options.headlessDate = DateTime::FromParts(2027, 1, 15, 12);
    options.seed = 1;
    RestartEngine();
}

// The engine goes before the folder it writes to, and before the log is checked, so that problems
// logged during its shutdown count too.
EngineTest::~EngineTest() {
    engine.reset();
    std::error_code ignored;
    std::filesystem::remove_all(tempFolder, ignored);

    std::vector<std::string> problems = log.Problems();
    for (const std::string& fragment : allowedProblems)
        std::erase_if(problems, [&](const std::string& line) { return line.find(fragment) != line.npos; });
    EXPECT_THAT(problems, testing::IsEmpty()) << "(set FLONK_LOG to see the whole log)";
    for (const std::string& fragment : expectedProblems)
        EXPECT_TRUE(log.Contains(fragment)) << "never logged: " << fragment;
}

Node& EngineTest::Root() {
    return Scene::Current().Root();
}

// The old engine must be gone before the new one is built; assigning alone would let both live for
// a moment. The data folder stays, so saved files outlast a restart.
void EngineTest::RestartEngine() {
    engine.reset();
    engine = std::make_unique<Engine>(options);
}

void EngineTest::AllowProblem(std::string fragment) {
    allowedProblems.push_back(std::move(fragment));
}

// Allow gets a copy first; moving the fragment earlier would leave it nothing to match.
void EngineTest::ExpectProblem(std::string fragment) {
    AllowProblem(fragment);
    expectedProblems.push_back(std::move(fragment));
}

} // namespace flonk
