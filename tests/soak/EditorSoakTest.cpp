// A restless player in the editor, on random levels. Whatever the board has come to, it must read back unchanged.
#include "board/Spot.h"
#include "engine/base/Random.h"
#include "engine/data/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenSurvey.h"
#include "engine/ui/Toggle.h"
#include "soak/RandomLevel.h"
#include "soak/Soak.h"
#include "support/EditorTest.h"

namespace flonk {
namespace {

constexpr int actionsPerSeed = 160;

class EditorSoakTest : public EditorTest, public testing::WithParamInterface<int> {
protected:
    EditorSoakTest() {
        for (const char* problem : soak::fairProblems)
            AllowProblem(problem);
    }

    // The limits are cumulative: of 100 draws 12 go to the canvas, the next 48 to the details
    // column, 7 to the tools, 14 to a tap on some place, and so on down to 2 for TryOut. A paused
    // game or the colour scramble panel sends the action to the canvas whatever the draw.
    void Act() {
        const int draw = Random::Int(0, 100);
        if (GameManager::IsGamePaused() || OnScreen::Has("configColorScrambleRestrictPanel") || draw < 12)
            TapAControlIn("editLevelCanvas");
        else if (draw < 60)
            TapAControlIn("detailsColumn");
        else if (draw < 67)
            TapAControlIn("toolsPanel");
        else if (draw < 81)
            BoardDriver::Tap(AnyPlace());
        else if (draw < 86)
            Wander();
        else if (draw < 89)
            PlaceAVehicleOrBundle();
        else if (draw < 95)
            RunFor(Random::Float(0, 0.4f));
        else if (draw < 98)
            Resize();
        else
            TryOut();
        // Left out now and then, so that other actions also meet a path or a portal that is half
        // recorded.
        if (Random::Chance(0.7f))
            FollowTheGuide();
    }

    // Drops and warp markers lie one row off the board.
    Cell AnyPlace() const {
        return {Random::Int(0, board->GetBoardCols()), Random::Int(-1, board->GetBoardRows() + 1)};
    }

    // Collects the centres of the toggles and interactable buttons that lie inside the holder with
    // nothing covering them, then taps one at random. With none to choose from, the action does
    // nothing.
    void TapAControlIn(const std::string& holderName) {
        const Ref<Node> holder = board->Find(holderName);
        const ScreenSurvey survey;
        std::vector<Vec2> places;
        for (const auto& entry : survey.Entries()) {
            const Ref<Button> button = entry.widget.As<Button>();
            const bool isWanted = entry.widget.As<Toggle>() || (button && button->IsInteractable());
            if (isWanted && entry.widget->IsInside(*holder) && !exits.contains(entry.widget->Name()) &&
                !survey.CoverOf(entry))
                places.push_back(entry.pixels.Center());
        }
        if (places.empty())
            return;
        driver.Press(Random::Pick(places));
        driver.Release();
    }

    // Starts from the selected spot four times in five, if there is one. Steps off the board are
    // dropped, and the path may cross itself. With no steps it is a drag through a single cell.
    void Wander() {
        const bool followsOn = board->GetSelectedSpot() && Random::Chance(0.8f);
        CellList cells{followsOn ? board->GetSelectedSpot()->GetCell() : AnyPlace()};
        for (int step = Random::Int(0, 7); step > 0; --step)
            if (const Cell next = cells.back() + Random::Pick(sideSteps); board->IsOnBoard(next))
                cells.push_back(next);
        DragThrough(cells);
    }

    void FollowTheGuide() {
        if (board->IsRecordingShifterPath()) {
            Wander();
        } else if (board->IsRecordingPortal()) {
            // Until the target marker exists the tap is for the source, one row below the board;
            // after that it is for the target, one row above the top.
            const bool isSource = !board->Find("editportaltarget");
            BoardDriver::Tap({AnyPlace().col, isSource ? -1 : board->GetBoardRows()});
        }
    }

    // The arrows alone would seldom get this far down the menu.
    void PlaceAVehicleOrBundle() {
        const Ref<Spot> spot = board->GetSelectedSpot();
        const std::string entry = Random::Pick(std::vector<std::string>{"itemtrackcar", "itemtrolley", "itembundle"});
        // Without this check, an entry that the menu does not offer for the spot would cost all 30
        // taps.
        if (!spot || !board->IsLegalSpotConfigFlavor(spot->GetCol(), spot->GetRow(), entry))
            return;
        for (int step = 0; step < 30 && board->GetSpotConfig(spot->GetCell()).configFlavor != entry; ++step)
            TapIn("configSpotPanel", "configIncButton");
    }

    void Resize() {
        TapIn(Random::Chance(0.5f) ? "configColsValuePanel" : "configRowsValuePanel",
              Random::Chance(0.5f) ? "valueIncButton" : "valueDecButton");
    }

    void TryOut() {
        driver.Tap("#tryoutButton");
        // Still being in edit mode means that the level was refused, so there is nothing to play.
        if (board->IsEditModeActive())
            return;
        // Captured before the moves, so that the comparison after EndTryout shows whether playing
        // has changed the level.
        const LevelData tried = board->GetEditLevelData();
        for (int move = Random::Int(0, 5); move > 0; --move) {
            RunFor(Random::Float(0, 1));
            if (const std::vector<SpotPair> moves = board->GetAllValidMoves(); !moves.empty())
                BoardDriver::Drag(moves.front().Source(), moves.front().Target());
        }
        EndTryout();
        EXPECT_EQ(ToJson(Written()), ToJson(tried));
    }

    // TapAControlIn passes these by. Trying out goes through TryOut instead, which ends the tryout
    // again and compares the level.
    const std::set<std::string> exits{"saveButton", "tryoutButton", "confirmButton", "discardButton"};
};

TEST_P(EditorSoakTest, NothingBreaksAndTheLevelReadsBackUnchanged) {
    SCOPED_TRACE(fmt::format("repeat with FLONK_SOAK=1 FLONK_SOAK_SEED={}", GetParam()));
    Random::Seed(GetParam());
    LevelData level = RandomLevel::Make();
    level.levelGoalSpecs = {{"score", 1000}};
    Open(level);
    for (int action = 0; action < actionsPerSeed && !HasFailure(); ++action)
        Act();

    // A level that is refused may still hold a link into a loop, which loading undoes.
    GameManager::UnPauseGame();
    board->OnStartTryoutButtonPressed();
    const LevelData written = board->GetEditLevelData();
    // Refused with such a link, the level is not compared. Accepted, or refused without one, it is
    // opened again and must give the same JSON.
    if (board->IsEditModeActive() && std::ranges::count(written.shifterSpecs, "linkToNext", &ShifterSpec::extra) > 0)
        return;
    Open(written);
    EXPECT_EQ(ToJson(Written()), ToJson(written));
}

INSTANTIATE_TEST_SUITE_P(Seed, EditorSoakTest, soak::Seeds(8), testing::PrintToStringParamName());

} // namespace
} // namespace flonk
