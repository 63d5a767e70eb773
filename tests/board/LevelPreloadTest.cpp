// What a level reads ahead: after its opening frame, no picture or glyph waits to be read while it is played.
#include "board/Board.h"
#include "driver/BoardCommands.h"
#include "engine/draw/Renderer.h"
#include "hub/GameManager.h"
#include "sim/bots/TestBotDirector.h"
#include "support/GameTest.h"
#include "support/MixedLevels.h"

namespace flonk {
namespace {

class LevelPreloadTest : public GameTest {
protected:
    // A bot's moves can lead to a position that no shuffle solves. That message is allowed, not
    // required, because it depends on how the play goes.
    LevelPreloadTest() { AllowProblem("ShuffleItems found no valid way"); }

    Renderer& renderer = engine->GetRenderer();

    // Frames drawn as in a window, each one painted.
    void PaintFor(
        double seconds, const std::function<bool()>& until = [] { return false; }) {
        // Time is counted in fixed frame steps, so the limit is in game seconds and not in real
        // ones. The condition is tested before each frame, so one that already holds draws
        // nothing.
        for (double waited = 0; waited < seconds && !until(); waited += Engine::headlessFrameSeconds) {
            RunFrame();
            renderer.Paint();
        }
    }

    void PlayToTheEnd(const std::string& botName) {
        const Ref<Board> board = BoardDriver::FindBoard();
        const auto& bots = TestBotDirector::Of(*board)->GetTestBots();
        const auto bot = std::ranges::find(bots, botName, &TestBot::botName);
        // The director takes a position in its list, so the name must be that of a bot in the
        // list.
        TestBotDirector::Of(*board)->SetBotIndex(static_cast<int>(bot - bots.begin()));
        PaintFor(900, [] { return !BoardDriver::Result().empty(); });
        // A failed assertion leaves only this helper; the caller still goes on to compare its
        // counts.
        ASSERT_NE(BoardDriver::Result(), "") << "the level never ended";
        PaintFor(4); // the card that ends it
    }
};

TEST_F(LevelPreloadTest, PlayReadsNoPictureOrGlyphThatTheOpeningDidNotRead) {
    struct Case {
        LevelData level;
        std::string language;
        std::string bot;
    };
    const Case cases[] = {
        {WorkshopLevel(), "en", "randommove"},
        {OddmentsLevel(), "en", "bestmove"},
        {OddmentsLevel(), "ru", "randommove"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level.levelId + " in " + test.language + " with " + test.bot);
        // The language is set before the level starts, so that the opening reads the glyphs of
        // that language.
        GameManager::SetLanguageCode(test.language);
        // Textures left from the case before would hide reads that this case ought to make for
        // itself.
        renderer.ForgetTextures();
        BoardDriver::StartPlayerLevel(test.level);
        renderer.Paint();
        // This baseline is taken after a single painted frame. Any later growth in either count
        // means that play needed something the opening had missed.
        const AtlasCounts opened = renderer.PictureCounts();
        EXPECT_GT(opened.preloaded, 100u);

        PlayToTheEnd(test.bot);
        const AtlasCounts played = renderer.PictureCounts();
        EXPECT_EQ(played.drawn, opened.drawn) << "read on the frame that first drew them";
        EXPECT_EQ(played.preloaded, opened.preloaded) << "read ahead only at the opening";
    }
}

} // namespace
} // namespace flonk
