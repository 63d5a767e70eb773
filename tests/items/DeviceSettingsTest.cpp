/*
 * Creates each listed device or vehicle from settings in JSON and checks that the same JSON comes
 * back, first on a board in edit mode and then through a copy made in play. Both tests walk the
 * map from UnusualSettings and reuse cell (0, 0), so an item has to be destroyed before the next
 * is created. They also check that nothing stays behind on the board.
 */
#include "board/Shifter.h"
#include "engine/scene/Stage.h"
#include "items/devices/ZapBugItem.h"
#include "items/devices/ZapFillGunItem.h"
#include "items/devices/ZapGunItem.h"
#include "items/devices/ZapSeqItem.h"
#include "items/vehicles/TrackCarFlagItem.h"
#include "items/vehicles/TrackCarItem.h"
#include "items/vehicles/TrolleyItem.h"
#include "items/vehicles/TrolleyStationItem.h"
#include "items/vehicles/ZapCarItem.h"
#include "items/vehicles/ZapGarageItem.h"
#include "support/BoardTest.h"
#include "support/TestTracks.h"

namespace flonk {
namespace {

class BoardBeingEdited : public Board {
public:
    using Board::Board;
    bool IsEditModeActive() const override { return true; }
};

// Settings of every kind that stands on cell (0, 0), with nothing at its default.
std::map<std::string, std::string> UnusualSettings() {
    // The track begins on the cell where the items are created, and trackcar and trolley share it.
    const Track track = TrackThrough({{0, 0}, {1, 0}, {2, 0}});
    return {
        {"zapseq", ToJson(ZapSeqItemExtraSpec{"azap,dzap", "random,red", true})},
        {"zapgun", ToJson(ZapGunItemExtraSpec{true, false, false, true, "random", "a", "b", "c", "d", "e"})},
        {"zapfillgun", ToJson(ZapFillGunItemExtraSpec{"red,random,blue,red,red,red", 9, "left", "zapbug", 7, "ccw"})},
        {"zapbug", ToJson(ZapBugItemExtraSpec{"random", 1})},
        {"zapcar", ToJson(ZapCarItemExtraSpec{"purple", "left", 4})},
        {"zapgarage", ToJson(ZapGarageItemExtraSpec{false, true, true, false, "cw"})},
        {"trackcar", ToJson(TrackCarItemExtraSpec{track, 9})},
        {"trolley", ToJson(TrolleyItemExtraSpec{2, "random", "staritem", track, {"blue"}})},
        {"trolleystation", ToJson(TrolleyStationItemExtraSpec{"cw", 90})}};
}

using DeviceSettingsTest = BoardTest;

TEST_F(DeviceSettingsTest, InTheEditorEveryKindGivesBackWhatItReadAndRegistersNothing) {
    LevelData level = LevelFromPicture({". . ."});
    // The settings name colours outside this list, such as red and blue, so they would come back
    // changed if the editor scrambled or restricted them.
    level.colorScramble = true;
    level.colorRestrictNames = {"orange", "yellow", "green"};
    // The stage is opened by hand so that the board is the subclass in edit mode.
    Stage::Open("edit", [&](Node& root) {
        board = root.Add<BoardBeingEdited>("board", std::make_unique<FixedLevelHost>(level, rules));
    });
    RunFrame();

    for (const auto& [flavor, extra] : UnusualSettings()) {
        EXPECT_EQ(board->CreateSpotItem(0, 0, flavor, "", true, extra)->GetExtra(), extra);
        // Only the two kinds with a track bring a Shifter. The map is sorted, so trolleystation
        // follows trolley and would fail here if the trolley's Shifter outlived it.
        EXPECT_EQ(bool(board->Find<Shifter>()), flavor == "trackcar" || flavor == "trolley");
        EXPECT_TRUE(board->GetActiveZapFillGunList().empty());
        EXPECT_FALSE(board->Find<TrackCarFlagItem>());
        board->DestroySpotItem(0, 0);
    }
}

TEST_F(DeviceSettingsTest, ACopyInPlayLaysNoTrackAndLeavesNothingBehind) {
    rules.canSwapWithoutMatch = true;
    Start({". . ."});
    for (const auto& [flavor, extra] : UnusualSettings()) {
        const Ref<Item> item = board->CreateSpotItem(0, 0, flavor, "", false, extra);
        // Counted after the original is in place, so whatever it added is included and only
        // leftovers of the copy can change the number.
        const int childCount = board->ChildCount();
        const Ref<Item> copy = item->Clone();
        EXPECT_EQ(copy->GetExtra(), item->GetExtra());
        // Compared apart from the settings, since those may say random, which does not tell which
        // colour was drawn.
        EXPECT_EQ(copy->GetColor(), item->GetColor());
        copy->Destroy();
        EXPECT_EQ(board->ChildCount(), childCount) << flavor;
        board->DestroySpotItem(0, 0);
    }
}

} // namespace
} // namespace flonk
