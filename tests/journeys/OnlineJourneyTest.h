#pragma once

#include "support/HomeTest.h"
#include "support/OnScreen.h"
#include "support/ServerTest.h"

namespace flonk {

// A player at the home screen, online, who does everything through the pointer.
class OnlineJourneyTest : public HomeTest<ServerTest> {
protected:
    void Share(const std::vector<LevelData>& levels) {
        server.Edit([&](StandInWorld& world) {
            for (const LevelData& level : levels)
                world.Share(level, "stranger");
        });
    }

    void OpenSharedChapter(const std::string& name) {
        Tap("#levelDataSourceButton");
        Tap("#cloudChapterButton." + name);
    }

    [[nodiscard]] bool WaitFor(const std::string& widgetName, double mostSeconds = 10) {
        for (double waited = 0; waited < mostSeconds && !OnScreen::Has(widgetName); waited += 0.25)
            RunFor(0.25);
        // Half a second more lets the screen settle, and the second look turns down a widget that
        // has gone again.
        RunFor(0.5);
        return OnScreen::Has(widgetName);
    }
};

} // namespace flonk
