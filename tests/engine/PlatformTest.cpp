/*
 * Checks settings, the data folder's lock, the configuration and the virtual date. The file cases
 * put damaged, partial or blocked files in place, then use the engine or restart it, and look at
 * what is kept, what is replaced and which message a refusal carries.
 */
#include "engine/platform/Config.h"
#include "engine/platform/DateClock.h"
#include "engine/platform/FileHandle.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Settings.h"
#include "support/EngineTest.h"

#include <sys/file.h>

namespace flonk {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

using PlatformTest = EngineTest;

TEST_F(PlatformTest, SettingsSurviveARestart) {
    Settings::SetString("name", "Жук \"1\"");
    Settings::SetInt("count", -3);
    // Compared exactly after the restart, so the written form must bring back the very same float.
    Settings::SetFloat("speed", 0.7f);
    Settings::SetInt("gone", 1);
    Settings::DeleteKey("gone");
    RestartEngine();

    EXPECT_EQ(Settings::GetString("name"), "Жук \"1\"");
    EXPECT_EQ(Settings::GetInt("count"), -3);
    EXPECT_EQ(Settings::GetFloat("speed"), 0.7f);
    EXPECT_EQ(Settings::GetInt("name", 9), 9);
    EXPECT_FALSE(Settings::HasKey("gone"));
}

TEST_F(PlatformTest, DamagedSettingsAreKeptAsideAndAFailedWriteHoldsForTheRun) {
    // JSON cut off inside a string: it cannot be parsed, and must turn up unchanged in the file
    // kept aside.
    Files::Write(Folders::InData("settings.json"), R"({"PlayerId":"abc)");
    // A folder cannot be opened for writing as a file, whatever rights the tests run with, so the
    // save is sure to fail.
    Files::CreateFolder(Folders::InData("tempsettings.json"));
    ExpectProblem("Settings cannot be saved");
    Settings::SetInt("count", 1);

    EXPECT_EQ(Settings::GetInt("count"), 1);
    EXPECT_EQ(Files::Read(Folders::InData("settings.json.unreadable")), R"({"PlayerId":"abc)");
}

TEST_F(PlatformTest, ADataFolderThatIsHeldOrUnwritableStopsTheStart) {
    // The running engine holds the lock itself and has to go before the test can take it.
    engine.reset();
    {
        // flock ties a lock to one opening of the file, so a second opening within this process
        // conflicts just as another program would.
        const FileHandle otherCopy(options.dataFolder + "/lock", O_RDWR);
        ASSERT_EQ(flock(otherCopy.descriptor, LOCK_EX | LOCK_NB), 0);
        EXPECT_THAT([&] { RestartEngine(); }, ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
    }
    RestartEngine();

    // The lock is a plain file, so no folder can be made beneath it.
    options.dataFolder += "/lock/inside";
    EXPECT_THAT([&] { RestartEngine(); }, ThrowsMessage<std::runtime_error>(HasSubstr(options.dataFolder)));
}

TEST_F(PlatformTest, TheConfigurationOverridesSingleKeysAndNamesAFaultyOneWithoutItsValue) {
    const std::string shippedPass = Config::Get().playerDataPass;
    const std::string file = TempPath("config.json");
    Files::Write(file, R"({"serverHost":"example.test:8443"})");
    Config::Load(file);
    EXPECT_EQ(Config::Get().serverHost, "example.test:8443");
    EXPECT_EQ(Config::Get().playerDataPass, shippedPass);

    // A list, a bare word that breaks the JSON, and two quoted texts that their keys do not
    // accept. Even the parse error has to name the key without quoting the text.
    for (const auto& [key, value] : {std::pair{"loginPassword", R"(["secret"])"},
                                     {"loginPassword", "secret"},
                                     {"cipherKeySalt", R"("secret")"},
                                     {"serverHost", R"("secret@host/path")"}}) {
        Files::Write(file, fmt::format(R"({{"{}":{}}})", key, value));
        EXPECT_THAT([&] { Config::Load(file); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(key), Not(HasSubstr("secret")))));
    }
}

TEST_F(PlatformTest, TheVirtualDateFollowsRealTimeAcrossALeapDay) {
    // Two and a half seconds later it is half a second past midnight on Tuesday the 29th, while
    // the local clock, 60 minutes behind, still shows the 28th.
    DateClock::SetVirtual(*DateTime::FromIso("2028-02-28T23:59:58Z"), -60);
    RunFor(2.5);
    const DateTime now = DateTime::UtcNow();
    EXPECT_EQ(std::tuple(now.Month(), now.Day(), now.Hour(), now.Second(), now.DayOfWeek()),
              std::tuple(2, 29, 0, 0, 2));
    EXPECT_EQ(DateTime::Now().Day(), 28);
    EXPECT_EQ((now.AddDays(1.5) - now).TotalHours(), 36);

    EXPECT_EQ(DateTime::Max().AddDays(1), DateTime::Max());
    EXPECT_EQ(DateTime::Max().Year(), 9999);
    // Sums beyond either end of the calendar stop at that end instead of overflowing.
    EXPECT_EQ(now.AddDays(-1e30), DateTime());
    EXPECT_FALSE(DateTime::FromIso("2027-02-29T00:00:00Z"));
    EXPECT_FALSE(DateTime::FromIso("2027-01-15T12:00:00"));
}

} // namespace
} // namespace flonk
