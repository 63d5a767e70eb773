// What home reads ahead: once it has been shown a moment, opening its cards reads no picture or glyph in the frame
// that first draws it.
#include "engine/draw/Renderer.h"
#include "support/HomeTest.h"

namespace flonk {
namespace {

class HomeReadsAheadTest : public HomeTest<> {
protected:
    Renderer& renderer = engine->GetRenderer();

    // Frames drawn as in a window, each one painted.
    void PaintFor(
        double seconds, const std::function<bool()>& until = [] { return false; }) {
        for (double waited = 0; waited < seconds && !until(); waited += Engine::headlessFrameSeconds) {
            RunFrame();
            renderer.Paint();
        }
    }
};

TEST_F(HomeReadsAheadTest, OpeningTheCardsReadsNothingInTheFrameThatDrawsThem) {
    renderer.ForgetTextures();
    Stage::Load(sceneNames::home);
    RunFrame();
    renderer.Paint();
    EXPECT_TRUE(renderer.IsReadingAhead()) << "nothing is read ahead before home is shown";
    PaintFor(120, [&] { return !renderer.IsReadingAhead(); });
    ASSERT_FALSE(renderer.IsReadingAhead());
    const unsigned drawnAtHome = renderer.PictureCounts().drawn;
    const std::pair<const char*, const char*> cards[] = {{"#settingsButton", "#doneButton"},
                                                         {"#helpButton", "#doneButton"},
                                                         {"#copyrightButton", "#doneButton"},
                                                         {"#levelDataSourceButton", "#cancelButton"},
                                                         {"level m1", "#cancelButton"}};
    for (const auto& [opener, closer] : cards) {
        SCOPED_TRACE(opener);
        driver.Tap(opener);
        PaintFor(1);
        EXPECT_EQ(renderer.PictureCounts().drawn, drawnAtHome);
        driver.Tap(closer);
        PaintFor(1);
    }
}

} // namespace
} // namespace flonk
