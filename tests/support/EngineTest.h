#pragma once

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace flonk {

// A headless engine with an empty scene, a data folder of its own, a fixed seed and a fixed date. A test fails when
// an error, an "error:" or a "***" line is logged that it has not asked for with ExpectProblem.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    Node& Root();
    void RunFrame() { engine->RunFrame(); }
    void RunFor(double seconds) { engine->RunFor(seconds); }
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double mostSeconds = 60) {
        return engine->RunUntil(condition, mostSeconds);
    }

    // Quits and starts again with `options`: only the files are left.
    void RestartEngine();

    // Lets problems with this text in them pass. ExpectProblem also demands one by the end of the test.
    void AllowProblem(std::string fragment);
    void ExpectProblem(std::string fragment);

    // A path in a folder that is deleted after the test. The data folder lies in it too.
    std::string TempPath(const std::string& name) const { return tempFolder + "/" + name; }

    LogCapture log;
    EngineOptions options;
    std::unique_ptr<Engine> engine;

private:
    std::string tempFolder;
    std::vector<std::string> allowedProblems;
    std::vector<std::string> expectedProblems;
};

} // namespace flonk
