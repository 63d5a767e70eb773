// What the editor reads ahead: once it has been shown a moment, stepping a cell through every spot and kind reads no
// picture or glyph in the frame that first draws it.
#include "engine/draw/Renderer.h"
#include "support/EditorTest.h"

namespace flonk {
namespace {

class EditorReadsAheadTest : public EditorTest {
protected:
    Renderer& renderer = engine->GetRenderer();

    // Frames drawn as in a window, each one painted.
    void PaintFor(double seconds) {
        for (double waited = 0; waited < seconds; waited += Engine::headlessFrameSeconds) {
            RunFrame();
            renderer.Paint();
        }
    }
};

TEST_F(EditorReadsAheadTest, TheSpotMenuFindsEveryKindRead) {
    renderer.ForgetTextures();
    Open();
    PaintFor(Engine::headlessFrameSeconds);
    for (int frame = 0; frame < 6000 && renderer.IsReadingAhead(); ++frame)
        PaintFor(Engine::headlessFrameSeconds);
    ASSERT_FALSE(renderer.IsReadingAhead());
    const unsigned drawnAtOpening = renderer.PictureCounts().drawn;

    BoardDriver::Tap({1, 1});
    std::set<std::string> stepped;
    while (stepped.insert(board->GetSpotConfig({1, 1}).configFlavor).second) {
        TapIn("configSpotPanel", "configIncButton");
        PaintFor(0.3);
        EXPECT_EQ(renderer.PictureCounts().drawn, drawnAtOpening) << board->GetSpotConfig({1, 1}).configFlavor;
    }
    EXPECT_GT(stepped.size(), 20u);
}

} // namespace
} // namespace flonk
