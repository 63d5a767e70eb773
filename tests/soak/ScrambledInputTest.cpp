// Whatever comes from outside may be damaged: the settings and saved files on disk, the server's replies and the
// levels in them. A damaged text is logged and put aside, and the game goes on.
#include <cmath>

#include "board/Board.h"
#include "engine/data/StringEnvelope.h"
#include "engine/platform/Config.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "foundation/SavedFile.h"
#include "foundation/utils/Utils.h"
#include "hub/levels/LevelSuite.h"
#include "hub/levels/SharedLevelLimits.h"
#include "server/ReadReply.h"
#include "soak/Scramble.h"
#include "soak/Soak.h"
#include "support/BoardTest.h"
#include "support/MixedLevels.h"

namespace flonk {
namespace {

constexpr int textsPerSeed = 25;

// The errors are what this is about; a crash, a hang or a sanitizer's report is what it looks for.
class ScrambledInputTest : public BoardTest, public testing::WithParamInterface<int> {
protected:
    ScrambledInputTest() { AllowProblem(""); }

    soak::Scrambler scramble{GetParam()};

    // The hub must be whole: values in range, and a record that it can change and read back.
    void ExpectAHubThatGoesOn() {
        const float speed = GameManager::GetSpeed();
        EXPECT_TRUE(speed >= GameManager::gameSpeedMin && speed <= GameManager::gameSpeedMax) << speed;
        for (const float volume : {GameManager::GetSoundVolume(), GameManager::GetMusicVolume()})
            EXPECT_TRUE(volume >= 0 && volume <= 1) << volume;
        EXPECT_FALSE(GameManager::GetPlayerId().empty());

        const unsigned before = GameManager::GetPowerupCount("shuffle");
        GameManager::IncPowerupCount("shuffle", 1);
        Restart();
        EXPECT_EQ(GameManager::GetPowerupCount("shuffle"), before + 1);
    }
};

TEST_P(ScrambledInputTest, ADamagedSettingsFileIsPutAsideAndTheGameGoesOn) {
    GameManager::SetSpeed(1.5f);
    GameManager::SetSoundVolume(0.4f);
    GameManager::SetLanguageCode("es");
    const std::string path = Folders::InData("settings.json");
    SavedFile::Flush();
    const std::string good = Files::Read(path);
    for (int text = 0; text < textsPerSeed && !HasFailure(); ++text) {
        SCOPED_TRACE(fmt::format("text {}; repeat with FLONK_SOAK=1 FLONK_SOAK_SEED={}", text, GetParam()));
        // The game writes its settings in the background: let it finish before the file is damaged.
        SavedFile::Flush();
        Files::Write(path, scramble(good));
        Restart();
        ExpectAHubThatGoesOn();
    }
    EXPECT_GT(log.Count("Settings cannot be read"), 0);
}

TEST_P(ScrambledInputTest, ADamagedSaveIsPutAsideAndTheGameGoesOn) {
    GameManager::IncPowerupCount("shuffle", 3);
    GameManager::IncPowerupCount("hammer", 2);
    const SavedFile save("tdypudkeqcd", Config::Get().playerDataPass);
    SavedFile::Flush();
    const std::string sealed = Files::Read(save.Path());
    const std::string json = Utils::Decrypt(StringEnvelope::Unwrap(sealed), Config::Get().playerDataPass);
    for (int text = 0; text < textsPerSeed && !HasFailure(); ++text) {
        SCOPED_TRACE(fmt::format("text {}; repeat with FLONK_SOAK=1 FLONK_SOAK_SEED={}", text, GetParam()));
        // Damage on disk mostly fails the envelope or the cipher; damage before sealing reaches the reader.
        SavedFile::Flush();
        Files::Write(save.Path(),
                     scramble.Chance(0.3f)
                         ? scramble(sealed)
                         : StringEnvelope::Wrap(Utils::Encrypt(scramble(json), Config::Get().playerDataPass)));
        Restart();
        ExpectAHubThatGoesOn();
    }
    EXPECT_GT(log.Count("LoadPlayerData exception"), 0);
}

// A reply is read, cut down and answered once, whatever it holds.
TEST_P(ScrambledInputTest, ADamagedReplyIsAnsweredOnceAndALevelInItStillPlays) {
    LevelSuite suite{
        .title = "shared",
        .levels = {std::make_shared<LevelData>(WorkshopLevel()), std::make_shared<LevelData>(OddmentsLevel())}};
    suite.levelExtras.resize(2);
    const std::string suiteBody = ToJson(suite);
    const std::string nameBody = ToJson(WebPlayerNameSpec{"fern", "suspended", "too many likes"});
    const std::string statusBody = ToJson(WebActionStatusSpec{"success", "ok"});

    int refusals = 0;
    for (int text = 0; text < textsPerSeed && !HasFailure(); ++text) {
        SCOPED_TRACE(fmt::format("text {}; repeat with FLONK_SOAK=1 FLONK_SOAK_SEED={}", text, GetParam()));
        int answers = 0;
        ReadReply<WebPlayerNameSpec>([&](const WebPlayerNameSpec&, const std::string&) { ++answers; })(
            scramble(nameBody), "");
        ReadReply<WebActionStatusSpec>([&](const WebActionStatusSpec&, const std::string&) { ++answers; })(
            scramble(statusBody), "");

        LevelSuite received;
        ReadReply<LevelSuite>([&](const LevelSuite& reply, const std::string& error) {
            ++answers;
            refusals += !error.empty();
            if (error.empty())
                received = reply;
        })(scramble(suiteBody), "");
        EXPECT_EQ(answers, 3);

        PinToSharedLimits(received);
        received.Combobulate();
        if (received.levels.empty() || !received.levels.front())
            continue;
        Build(*received.levels.front());
        RunFor(1);
        if (const std::vector<SpotPair> moves = board->GetAllValidMoves(); !moves.empty())
            BoardDriver::Drag(moves.front().Source(), moves.front().Target());
        RunFor(1);
        EXPECT_TRUE(board);
    }
    EXPECT_GT(refusals, 0);
}

INSTANTIATE_TEST_SUITE_P(Seed, ScrambledInputTest, soak::Seeds(2), testing::PrintToStringParamName());

} // namespace
} // namespace flonk
