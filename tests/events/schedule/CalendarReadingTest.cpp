/*
 * Checks that a folder of event specs gives the same list whether its reading was started ahead of
 * time or begins with the load. Two good specs and a broken file are laid over the assets, the
 * folder is loaded once each way, and the log is counted after each step to see when the fault is
 * told.
 */
#include <gmock/gmock.h>

#include "engine/data/Resources.h"
#include "engine/platform/Files.h"
#include "events/schedule/EventSpec.h"
#include "support/EngineTest.h"

namespace flonk {
namespace {

using testing::ElementsAre;

class CalendarReadingTest : public EngineTest {
protected:
    CalendarReadingTest() {
        Files::CreateFolder(TempPath("assets/Calendar"));
        Files::Write(TempPath("assets/Calendar/a.json"),
                     R"([{"internalName":"one","startTimestamp":"20270101.000000","endTimestamp":"20270102.000000"},)"
                     R"({"internalName":"two","startTimestamp":"20270201.000000","endTimestamp":"20270202.000000"}])");
        // Breaks off in the middle of an entry. The fault must cost this file alone: the two specs
        // of the other one still arrive, in their order.
        Files::Write(TempPath("assets/Calendar/broken.json"), R"([{"internalName":)");
        Resources::AddOverlay(TempPath("assets"));
    }

    static std::vector<std::string> Names(const EventSpecList& specs) {
        std::vector<std::string> names;
        for (const auto& spec : specs)
            names.push_back(spec->internalName);
        return names;
    }
};

// The reading runs on another thread, so it must leave its faults for the main thread to log.
TEST_F(CalendarReadingTest, AReadingStartedEarlyGivesWhatALoadGivesAndLogsItsFaultsOnlyWhenTaken) {
    ExpectProblem("Resources.Load cannot read Calendar/broken");
    StartReadingSpecList<EventSpec>("Calendar");
    StartReadingSpecList<EventSpec>("PrizeGridEventSpecs"); // never taken: it ends with the engine
    EXPECT_FALSE(log.Contains("cannot read"));

    const EventSpecList early = LoadSpecListFromResources<EventSpec>("Calendar");
    EXPECT_EQ(log.Count("cannot read"), 1);
    EXPECT_THAT(Names(early), ElementsAre("one", "two"));
    EXPECT_EQ(early[1]->endTimestamp, "20270202.000000");

    // The early reading was used up by the first load, so this one reads the folder again and
    // meets the fault a second time.
    const EventSpecList late = LoadSpecListFromResources<EventSpec>("Calendar");
    EXPECT_EQ(log.Count("cannot read"), 2);
    EXPECT_EQ(Names(late), Names(early));
}

} // namespace
} // namespace flonk
