/*
 * Drives the level editor's item and spot panels by clicks and checks the words that they show
 * against the settings text that the level stores. A test opens a level, selects a spot or steps
 * its picker to a title, presses controls by widget path, and then reads labels or the spot's
 * extra text. Clicks act on the selected spot and on what earlier clicks left behind, so the order
 * of steps within a test matters. The picker lists are also compared directly, without opening a
 * level, since other tests count on their order and length.
 */
#include "editor_panels/FlavorLists.h"
#include "editor_panels/PanelTest.h"
#include "engine/ui/Button.h"
#include "hub/themes/KindTraits.h"
#include "items/blockers/BundleItem.h"
#include "items/blockers/LockItem.h"
#include "items/devices/ZapGunItem.h"
#include "items/vehicles/TrolleyItem.h"
#include "support/TestTracks.h"

namespace flonk {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using ItemPanelsTest = PanelTest;

struct Edit {
    std::string title;
    std::vector<std::string> taps;
    std::string stored; // a part of the settings text
};

// A row's place decides its spot, so there is room for as many rows as the board has spots, 64.
// The stored texts mix clicked values with untouched defaults: the grill starts at 5 stages, so
// one step up gives 6, and the lockgrill's step down gives 4. Titles must differ, since the test
// files the panel texts under them.
const Edit edits[] = {
    {"grill spot", {"configStageCountPanel/valueIncButton"}, R"("grillStageCount":6)"},
    {"lockgrill spot", {"configStageCountPanel/valueDecButton"}, R"("grillStageCount":4)"},
    {"swivel grill spot", {"initCascadeIncButton"}, R"("grillToggleInitCascade":"nocascade")"},
    {"staged blocker", {"configStageCountPanel/valueIncButton"}, R"({"stageCount":6})"},
    {"staged lock", {"flavorIncButton", "colorIncButton"}, R"("itemFlavor":"tzap","itemColor":"red")"},
    {"zap gun",
     {"triggerLeftToggle", "rotationDecButton", "pelletRightFlavorIncButton"},
     R"({"triggerTop":true,"triggerBottom":true,"triggerLeft":false,"triggerRight":true,"cabooseRotation":"random",)"
     R"("pelletFlavor":"","pelletTopFlavor":"","pelletBottomFlavor":"","pelletLeftFlavor":"","pelletRightFlavor":"diagbomb"})"},
    {"phazap gun",
     {"multiFillItemButton", "configMultiFillItem2/colorDecButton", "triggerSideDecButton",
      "configActivationSeqPanel/valueIncButton"},
     R"(,"stageCount":0,"triggerSide":"left","pelletFlavor":"","activationSeq":1)"},
    {"zap car", {"colorIncButton", "moveDirDecButton"}, R"({"bodyColor":"red","moveDir":"right","stageCount":0})"},
    {"sneaky blocker",
     {"sneakRightToggle", "configSneakFactorPanel/valueIncButton"},
     R"("sneakFactor":6,"sneakTop":true,"sneakRight":false,"sneakBottom":true,"sneakLeft":true)"},
    {"bundle", {"configStageCountPanel/valueDecButton"}, R"("stageCount":4)"},
    {"factory",
     {"pelletFlavorIncButton", "baseDirIncButton", "rotationIncButton"},
     R"("pelletFlavor":"breakdownblocker","baseDir":"right","cabooseRotation":"cw")"},
    {"double line bomb", {"deltaIncButton"}, R"({"dirDelta":-1,"initOffset":90,)"},
    {"double spot bomb", {"deltaDecButton", "offsetIncButton"}, R"({"dirDelta":135,"initOffset":135,)"},
    {"single line bomb", {"offsetDecButton", "rotationIncButton"}, R"({"initOffset":-1,"cabooseRotation":"cw45",)"},
    {"single spot bomb", {"pelletFlavorIncButton", "pelletFlavorIncButton"}, R"("pelletFlavor":"featheritem")"},
    {"zap car garage", {"doorBottomToggle"}, R"({"doorTop":true,"doorBottom":false,"doorLeft":true,"doorRight":true,)"},
    {"zap sequencer",
     {"slot1/colorIncButton", "slot5/flavorIncButton", "seqTraversalIncButton"},
     R"({"itemFlavorSeq":"hzap,vzap,azap,hvzap","itemColorSeq":"red,random,random,random","isRandomSeq":true})"},
    {"ghost blocker",
     {"colorDecButton", "configFloatFactorPanel/valueDecButton"},
     R"("floatFactor":4,"targetItemFlavor":"purple")"},
    {"zap bug", {"colorDecButton", "configStageCountPanel/valueIncButton"}, R"({"bodyColor":"random","stageCount":1})"},
};

// Finds the row's index by pointer arithmetic, so the argument must be an element of edits itself
// and not a copy; the loops therefore bind by reference. Index 9, the bundle, gives column 9 % 8 =
// 1 and row 9 / 8 = 1.
Cell CellOf(const Edit& edit) {
    const int index = static_cast<int>(&edit - edits);
    return {index % 8, index / 8};
}

TEST_F(ItemPanelsTest, EveryKindKeepsItsSettingsThroughSavingAndReopening) {
    OpenWith();
    const auto readDetails = [this] { return ShownTexts("configSpotPanel"); };
    std::map<std::string, std::vector<std::string>> details;
    for (const Edit& edit : edits) {
        Put(CellOf(edit), edit.title);
        for (const std::string& path : edit.taps)
            Click(path);
        details[edit.title] = readDetails();
        EXPECT_THAT(driver.ReadScreen().clipped, IsEmpty()) << edit.title;
    }

    const LevelData saved = SaveAndReopen();
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.title);
        Select(CellOf(edit));
        const Ref<Spot> spot = board->GetSpot(CellOf(edit));
        // A grill spot keeps its settings on the spot, the other rows keep them on the item. Only
        // the chosen branch runs, which matters because ExtraAt goes through the item pointer
        // without a check.
        EXPECT_THAT(spot->IsGrill() ? spot->GetExtra() : ExtraAt(CellOf(edit)), HasSubstr(edit.stored));
        EXPECT_EQ(readDetails(), details[edit.title]);
    }
    // The second save follows a selection of each edited spot, so a panel that rewrote settings
    // merely by opening would make the two levels differ.
    EXPECT_EQ(SaveAndReopen(), saved) << "looking at a panel changes nothing";
}

TEST_F(ItemPanelsTest, AnEmptySpotIsOnlyNamed) {
    OpenWith();
    Put({3, 3}, "empty spot");
    EXPECT_THAT(ShownTexts("configSpotPanel"), ElementsAre("empty spot"));
    Put({3, 3}, "item");
    EXPECT_TRUE(Shown("configSymbolPanel"));
    EXPECT_FALSE(log.Contains("unsupported flavor"));

    // A kind that the editor never places has no panel to be set on.
    board->SetSpotConfig(3, 3, "", "", "trackcarflag", "", "", false);
    EXPECT_TRUE(log.Contains("ConfigSpotUI.UpdateConfig unsupported flavor trackcarflag"));
    EXPECT_THAT(ShownTexts("configSpotPanel"), SizeIs(1));

    // Nor has a kind of spot that the editor does not know, which is named as if it were a plain spot.
    board->SetSpotConfig(3, 3, "puddle", "", "", "", "", false);
    EXPECT_TRUE(log.Contains("ConfigSpotUI.UpdateConfig unsupported flavor puddle"));
    EXPECT_THAT(ShownTexts("configSpotPanel"), ElementsAre("empty spot"));
    board->SetSpotConfig(3, 3, "puddle", "", "hzap", "", "", false);
    EXPECT_THAT(ShownTexts("configSpotPanel"), ElementsAre("row zap"));
}

// A panel shows the words of its own controls, and no note on what its spot or item does.
TEST_F(ItemPanelsTest, APanelSaysNoMoreThanItsControls) {
    // The level lists only the trolley; its track through (1, 1), (2, 1) and (3, 1) is what puts
    // the station on (3, 1), which is selected further down.
    const ItemSpec trolley{1, 1, "trolley", "",
                           ToJson(TrolleyItemExtraSpec{.shifterSpecs = TrackThrough({{1, 1}, {2, 1}, {3, 1}})})};
    OpenWith({.itemSpecs = {trolley}});
    const std::pair<const char*, std::vector<std::string>> panels[] = {
        {"no spot", {"no spot"}},
        {"drop spot", {"drop spot", "standard", "custom"}},
        {"spawn spot", {"spawn spot", "standard", "custom"}},
        {"grill spot", {"grill spot", "stages", "5", "item under the grill", "none", "color", "--"}},
        {"lockgrill spot", {"lockgrill spot", "stages", "5", "item under the grill", "item", "color", "red"}},
        {"swivel grill spot",
         {"swivel grill spot", "stages", "5", "starts open", "yes", "item under the grill", "none", "color", "--"}},
        {"staged blocker", {"staged blocker", "stages", "5"}},
        {"zap bug", {"zap bug", "body color", "white", "stages", "--"}},
        {"zap car", {"zap car", "body color", "white", "direction", "down", "stages", "--"}},
        {"track car", {"track car", "laps", "5", "track", "draw track", "show", ""}},
    };
    for (const auto& [title, texts] : panels) {
        Put({5, 5}, title);
        EXPECT_THAT(ShownTexts("configSpotPanel"), ElementsAreArray(texts)) << title;
    }
    Select({3, 1});
    EXPECT_THAT(ShownTexts("configSpotPanel"), ElementsAre("zap trolley station"));
    for (const char* list : {"portalsButton", "shiftersButton"}) {
        Click(list);
        // list is a character pointer, so it is compared as a std::string; comparing two pointers
        // would test addresses and not text. The level has no warps or zip paths, so the add
        // button's label is the only text.
        EXPECT_THAT(ShownTexts(list == std::string("portalsButton") ? "configPortalsPanel" : "configShiftersPanel"),
                    ElementsAre(list == std::string("portalsButton") ? "add warp" : "add zip path"));
    }
}

TEST_F(ItemPanelsTest, ThePlainPickerStepsColoursPelletsAndStages) {
    OpenWith();
    const auto stored = [this] { return Written().itemSpecs.at(0); };
    Select({2, 2});
    Click("configDecButton");
    EXPECT_EQ(TextOf("configTitleText"), "item");
    EXPECT_FALSE(Shown("configTitlePanel/valueImage")) << "the heading names the item, and shows no picture of it";
    Click("flavorIncButton", 2);
    Click("colorDecButton");
    // A zap of no fixed colour is stored as randomitem, with the zap's flavor in the fourth field,
    // where a symbol would hold its colour.
    EXPECT_EQ(stored(), (ItemSpec{2, 2, "randomitem", "hzap"}));
    EXPECT_EQ(TextOf("configTitleText"), "row zap");
    EXPECT_EQ(TextOf("detailStepper/valueText"), "random");
    EXPECT_FALSE(Shown("detailStepper/valueImage")) << "the colour is named, and the item's picture shows it";

    StepTo("flavorIncButton", "itemNameText", "corner bomb");
    // For a bomb the colour arrows choose the pellet. The choice is carried along when the flavor
    // arrow moves from the corner bomb to the next kind, so crossbomb already has blobitem.
    Click("colorIncButton");
    Click("flavorIncButton");
    EXPECT_EQ(stored(), (ItemSpec{2, 2, "crossbomb", "", R"({"pelletFlavor":"blobitem"})"}));

    StepTo("flavorIncButton", "itemNameText", "crystal");
    Click("colorDecButton", 2);
    EXPECT_EQ(stored(), (ItemSpec{2, 2, "crystalitem", "", R"({"stageCount":3})"}));
}

TEST_F(ItemPanelsTest, AHeldArrowRepeatsThoughEachStepRebuildsThePanel) {
    OpenWith();
    Put({1, 1}, "track car");
    // PointAt presses without releasing. The lap count starts at 5, and 0.9 seconds of holding
    // takes it through 4 and 3 to 2, although the arrow's panel is rebuilt at each step. The
    // second after the release shows that no further step follows.
    PointAt("configLapCountPanel/valueDecButton");
    RunFor(0.9);
    driver.Release();
    RunFor(1);
    EXPECT_EQ(TextOf("configLapCountPanel/valueText"), "2");
    EXPECT_THAT(ExtraAt({1, 1}), HasSubstr(R"("lapCount":2)"));
}

TEST_F(ItemPanelsTest, UnlistedValuesFallBackAtTheNextChange) {
    OpenWith({.itemSpecs = {{0, 0, "singlelinebomb", "", R"({"initOffset":30,"cabooseRotation":"cw"})"},
                            {1, 0, "zapgarage", "", R"({"doorTop":true,"cabooseRotation":"cw45"})"},
                            {2, 0, "ghostblocker", "", R"({"stageCount":3,"targetItemFlavor":"purple"})"}},
              .colorRestrictNames = {"red", "green", "blue"}});
    Select({0, 0});
    EXPECT_EQ(TextOf("offsetPanel/valueText"), "random");
    EXPECT_THAT(ExtraAt({0, 0}), HasSubstr("30"));
    // Until now the offset 30 was only shown as random and stayed stored. A change to the pellet
    // rewrites the bomb's whole record, so the offset becomes -1 and the unlisted rotation is
    // emptied along with it.
    Click("pelletFlavorIncButton");
    EXPECT_EQ(ExtraAt({0, 0}), R"({"initOffset":-1,"cabooseRotation":"","pelletFlavor":"blobitem"})");
    Click("pelletFlavorDecButton", 2);
    EXPECT_THAT(ExtraAt({0, 0}), HasSubstr(R"("pelletFlavor":")" + flavorLists::AimedBombPellets().back() + "\""))
        << "stepping back past none wraps round to the last kind that an aimed bomb fires";

    Select({1, 0});
    EXPECT_FALSE(Shown("warningText"));
    // The record names only the top door as open, so this click closes it and brings up the
    // warning. Unlike the bomb, the garage keeps an unlisted rotation when something else is
    // changed.
    Click("doorTopToggle");
    EXPECT_TRUE(Shown("warningText"));
    EXPECT_THAT(ExtraAt({1, 0}), HasSubstr("cw45")) << "only the rotation's own arrows replace it";
    Click("rotationDecButton");
    EXPECT_THAT(ExtraAt({1, 0}), HasSubstr(R"("cabooseRotation":"")"));

    Select({2, 0});
    Click("configStageCountPanel/valueIncButton");
    EXPECT_THAT(ExtraAt({2, 0}), HasSubstr("purple")) << "a colour that the level leaves out is still a colour";
}

// The zaps of a colour stand in the pickers in the order of their registration, the colour zap after them.
TEST_F(ItemPanelsTest, LockedKindsAreNotOffered) {
    using flavorLists::Flavors;
    const Flavors zaps = ColoredZapItems();
    ASSERT_THAT(zaps, testing::IsSupersetOf({"tzap", "hzap", "vzap", "azap", "hvzap", "dzap"}));
    const auto joined = [](std::initializer_list<Flavors> parts) {
        Flavors all;
        for (const Flavors& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };

    // The picker lists depend on this setting at the moment they are asked for, so they must be
    // fetched after the command and not kept from before it.
    driver.Run("set unlockall 0");
    EXPECT_EQ(flavorLists::SpawnedItems(), joined({zaps, {"szap", "breakdownblocker"}}));
    EXPECT_THAT(flavorLists::GunPellets(), ElementsAre(""));

    // A kind joins the pickers after those that opened before it, so these stand first whatever is added later.
    driver.Run("set unlockall 1");
    const Flavors firstUnderLockgrill = joined({{"symbol"}, zaps, {"shellitem", "discitem", "crystalitem"}});
    const Flavors underLockgrill = flavorLists::UnderGrill("grillnocascade");
    // The prefix comparison below steps an iterator by the expected length, which would run past
    // the end of a shorter list, so a short list has to stop the test here.
    ASSERT_GE(underLockgrill.size(), firstUnderLockgrill.size());
    EXPECT_EQ(Flavors(underLockgrill.begin(), underLockgrill.begin() + std::ssize(firstUnderLockgrill)),
              firstUnderLockgrill);
}

// The lists grow with every kind, so they are held to what they mean rather than to their lengths.
TEST_F(ItemPanelsTest, EveryPickerOffersKindsOnceInOneOrderAndWhatCanBeWrapped) {
    using flavorLists::Flavors;
    const Flavors wrapped = flavorLists::WrappedItems();
    // Makes a predicate that refers to the list without copying it, so the list must outlive the
    // predicate. A braced list passed to without lasts until the end of the whole expression,
    // which is long enough.
    const auto isIn = [](const Flavors& list) {
        return [&list](const std::string& flavor) { return std::ranges::count(list, flavor) > 0; };
    };
    Flavors zaps;
    for (const RegisteredItemKind& kind : RegisteredItemKinds())
        if (kind.traits.isZapItem)
            zaps.push_back(kind.flavor);
    const auto without = [&](Flavors list, const Flavors& left) {
        std::erase_if(list, isIn(left));
        return list;
    };
    const std::pair<const char*, Flavors> pickers[] = {
        {"plain", flavorLists::PlainItems()},       {"dropped", flavorLists::DroppedItems()},
        {"spawned", flavorLists::SpawnedItems()},   {"under a grill", flavorLists::UnderGrill("grillcascade")},
        {"bomb", flavorLists::BombPellets()},       {"aimed bomb", flavorLists::AimedBombPellets()},
        {"disc", flavorLists::DiscPellets()},       {"gun", flavorLists::GunPellets()},
        {"trolley", flavorLists::TrolleyPellets()}, {"factory", flavorLists::FactoryPellets()},
        {"ghost", flavorLists::GhostTargets()},     {"under a lockgrill", flavorLists::UnderGrill("grillnocascade")}};
    EXPECT_GT(wrapped.size(), 40u);
    for (const auto& [name, list] : pickers) {
        SCOPED_TRACE(name);
        const Flavors kinds = without(list, {""});
        // Whatever stands anywhere can be wrapped, and every picker keeps the order of the wrapped kinds.
        Flavors inWrappedOrder = wrapped;
        // Cuts the wrapped list down to the picker's kinds and then demands equality, which checks
        // membership, order and repetition at once. If the wrapped kinds were a, b, c, a picker c,
        // a would be compared with a, c and fail, a picker a, a would be compared with a and fail,
        // and a picker a, d would also be compared with a and fail.
        std::erase_if(inWrappedOrder, [&](const std::string& flavor) { return !isIn(kinds)(flavor); });
        EXPECT_EQ(kinds, inWrappedOrder);
        EXPECT_GT(kinds.size(), 1u);
        if (name != std::string("spawned")) {
            EXPECT_FALSE(isIn(kinds)("zapgun")) << "a kind with a panel of its own is only placed, spawned or wrapped";
        }
    }
    // What drops from above is what a gun fires, besides the zaps, which only drops make.
    EXPECT_EQ(without(flavorLists::DroppedItems(), zaps), without(flavorLists::GunPellets(), {""}));
    EXPECT_THAT(flavorLists::AimedBombPellets(), testing::IsSubsetOf(flavorLists::BombPellets()));
    EXPECT_THAT(flavorLists::UnderGrill("grillnocascade"),
                testing::IsSubsetOf(flavorLists::UnderGrill("grillcascade")));
}

TEST_F(ItemPanelsTest, ALockHoldsEveryKindAndOnlyWhatTheKindCanCarry) {
    OpenWith();
    Put({3, 3}, "staged lock");
    const auto inside = [this] { return LockItem::ParseExtraSpec(ExtraAt({3, 3})); };

    StepTo("flavorIncButton", "itemNameText", "side bomb");
    StepTo("colorIncButton", "detailStepper/valueText", "discs");
    EXPECT_THAT(inside().itemExtra, HasSubstr("discitem"));
    // The kind after the side bomb cannot carry a disc pellet, so the item's settings must be
    // emptied and not handed on.
    Click("flavorIncButton");
    EXPECT_EQ(inside().itemExtra, "");

    StepTo("flavorIncButton", "itemNameText", "zap car");
    Click("moveDirIncButton");
    // As many steps as there are wrapped kinds lead once round the picker and back to the zap car,
    // with a check for clipped widgets at each stop. The direction went from down to left before
    // the round, so finding left again shows that the car's settings outlast the other kinds.
    for (std::size_t kind = 0; kind < flavorLists::WrappedItems().size(); ++kind) {
        Click("flavorIncButton");
        EXPECT_THAT(driver.ReadScreen().clipped, IsEmpty()) << inside().itemFlavor;
    }
    EXPECT_EQ(inside().itemFlavor, "zapcar");
    EXPECT_THAT(inside().itemExtra, HasSubstr(R"("moveDir":"left")")) << "kept while the others were tried";
}

// In a lock or a bundle the picker's second control stands under it for every kind, beside the kind's own panel: it
// steps the zap bug's stages, which are its panel's too, and is unusable for a kind that takes no colour.
TEST_F(ItemPanelsTest, InsideALockOrABundleThePickersSecondControlStaysBesideAKindsOwnPanel) {
    using Texts = std::vector<std::string>;
    // An empty stepped list marks a kind whose second control must be unusable, as with the zap
    // car; it decides the expected state of the button below.
    const struct {
        const char* kind;
        Texts shown;   // the control's caption and value
        Texts stepped; // after one step, if it is usable
    } kinds[] = {
        {"crystal", {"stages", "5"}, {"stages", "6"}},
        {"zap bug", {"stages", "--"}, {"stages", "1"}},
        {"single line bomb", {"color", "--"}, {}},
        {"zap car", {"color", "--"}, {}},
        {"disc", {"releases", "zaps"}, {"releases", "diag bombs"}},
    };
    OpenWith({.itemSpecs = {{2, 3, "bundleitem"}}});
    Put({3, 3}, "staged lock");
    const auto second = [this] {
        Texts texts;
        // The search starts from the stepper's parent so that it takes in the caption as well as
        // the value. The result of Shown is used unchecked, which is why the loop asserts that the
        // stepper is shown before it calls this.
        for (const Ref<Label>& label : Shown("configItemPanelXtd/detailStepper")->Parent()->FindAll<Label>())
            if (label->IsShown())
                texts.push_back(label->Text());
        return texts;
    };
    const struct {
        const char* holder;
        Cell cell;
        std::function<std::string(const std::string&)> held; // the settings of the item inside, from the holder's
    } holders[] = {
        {"in a lock", {3, 3}, [](const std::string& extra) { return LockItem::ParseExtraSpec(extra).itemExtra; }},
        {"in a bundle", {2, 3}, [](const std::string& extra) { return BundleItem::ParseExtraSpec(extra).itemExtra; }}};
    for (const auto& [holder, cell, held] : holders) {
        SCOPED_TRACE(holder);
        Select(cell);
        for (const auto& [kind, shown, stepped] : kinds) {
            SCOPED_TRACE(kind);
            StepTo("flavorIncButton", "itemNameText", kind);
            ASSERT_TRUE(Shown("configItemPanelXtd/detailStepper"));
            EXPECT_EQ(second(), shown);
            // The path is needed because the zap car's own panel has a colorIncButton too, and a
            // bare name finds the first one shown.
            const bool isUsable = Shown("configItemPanelXtd/colorIncButton").As<Button>()->IsInteractable();
            EXPECT_EQ(isUsable, !stepped.empty());
            if (isUsable) {
                Click("configItemPanelXtd/colorIncButton");
                EXPECT_EQ(second(), stepped);
            }
        }
        StepTo("flavorIncButton", "itemNameText", "zap bug");
        EXPECT_THAT(held(ExtraAt(cell)), HasSubstr(R"("stageCount":1)"))
            << "the zap bug keeps the stage that the control gave";
    }
}

TEST_F(ItemPanelsTest, BundlesAreBuckledIntoAGroupAndOutOfItAgain) {
    OpenWith({.itemSpecs = {{2, 3, "bundleitem"}, {3, 3, "bundleitem"}, {3, 4, "bundleitem"}}});
    const auto bundle = [this](Cell cell) { return BundleItem::ParseExtraSpec(ExtraAt(cell)); };
    Select({3, 3});
    Click("buckleRightToggle");
    EXPECT_FALSE(bundle({3, 3}).buckleRight) << "there is no bundle on that side";
    Click("buckleLeftToggle");
    Click("buckleTopToggle");
    // A buckle is kept by both sides, so switching on the left and top of (3, 3) sets the right of
    // (2, 3) and the bottom of (3, 4), the bundle above it.
    EXPECT_TRUE(bundle({2, 3}).buckleRight && bundle({3, 4}).buckleBottom);

    StepTo("flavorIncButton", "itemNameText", "zap gun");
    Click("triggerTopToggle");
    // The stages belong to the group: two steps down from 5 at (3, 3) must give 3 in all three
    // bundles.
    Click("configStageCountPanel/valueDecButton", 2);
    for (const Cell cell : {Cell{2, 3}, {3, 3}, {3, 4}})
        EXPECT_EQ(bundle(cell).stageCount, 3u);

    // Switching off one buckle takes (3, 3) out of the group altogether, so its top buckle goes as
    // well as its left. The next step up therefore reaches only (3, 3), which goes from 3 to 4
    // while (2, 3) stays at 3.
    Click("buckleLeftToggle");
    Click("configStageCountPanel/valueIncButton");
    SaveAndReopen();
    EXPECT_FALSE(bundle({2, 3}).buckleRight || bundle({3, 4}).buckleBottom || bundle({3, 3}).buckleTop);
    EXPECT_EQ(bundle({2, 3}).stageCount, 3u);
    EXPECT_EQ(bundle({3, 3}).stageCount, 4u);
    const ZapGunItemExtraSpec gun = ZapGunItem::ParseExtraSpec(bundle({3, 3}).itemExtra);
    EXPECT_TRUE(!gun.triggerTop && gun.triggerBottom);
}

// While it is edited a bundle never joins the board's grid, so replacing it has nothing to tell.
TEST_F(ItemPanelsTest, ABundleBeingEditedStaysOutOfTheBoardsGrid) {
    OpenWith({.itemSpecs = {{2, 3, "bundleitem"}, {4, 3, "bundleitem"}}});
    const Ref<BundleItem> bundle = board->GetSpotItem({2, 3}).As<BundleItem>();
    ASSERT_TRUE(bundle);
    // The qualified name calls the version in Board itself, even if the editor's board overrides
    // it.
    EXPECT_FALSE(board->Board::GetMasterBundle(2, 3));
    Place({4, 3}, "itemsymbol");
    EXPECT_FALSE(log.Contains("Board.UnregisterBundle"));

    // Calling it by hand does log the message, so its absence after the replacement above is a
    // real result.
    board->UnregisterBundle(bundle);
    EXPECT_EQ(log.Count("Board.UnregisterBundle called with null array"), 1);
}

TEST_F(ItemPanelsTest, JoiningAGroupBucklesEverySideThatTouchesIt) {
    OpenWith({.itemSpecs = {{0, 0, "bundleitem"}, {1, 0, "bundleitem"}, {0, 1, "bundleitem"}, {1, 1, "bundleitem"}}});
    // The clicks on (1, 1) join it with (0, 1) on the left and (1, 0) below. When (0, 0) then
    // buckles to (1, 0) it joins the same group, so its top is buckled to (0, 1) without a click.
    Select({1, 1});
    Click("buckleLeftToggle");
    Click("buckleBottomToggle");
    Select({0, 0});
    Click("buckleRightToggle");
    EXPECT_TRUE(BundleItem::ParseExtraSpec(ExtraAt({0, 0})).buckleTop);

    // Had the top still been off, this click would switch it on and leave the right buckle alone.
    // Since it was on, the click takes (0, 0) out of the group, and (1, 0) loses its left buckle.
    Click("buckleTopToggle");
    EXPECT_FALSE(BundleItem::ParseExtraSpec(ExtraAt({1, 0})).buckleLeft) << "so that switch was on";
}

TEST_F(ItemPanelsTest, ALevelRestrictedToThreeColoursPlaysWithOnlyThose) {
    OpenWith();
    Click("colorRestrictScrambleButton");
    RunFor(0.5);
    EXPECT_THAT(ShownTexts("configColorScrambleRestrictPanel"),
                ElementsAre("level colors", "red", "orange", "yellow", "green", "blue", "purple", "scramble colors",
                            "items keep the colors that you give them", "done"));
    // The clicks come in the order blue, red, yellow, but the level stores the names in the order
    // of the panel's own list.
    for (const char* toggle : {"colorRestrictBlueToggle", "colorRestrictRedToggle", "colorRestrictYellowToggle"})
        Click(toggle);
    Click("doneButton");
    EXPECT_THAT(SaveAndReopen().colorRestrictNames, ElementsAre("red", "yellow", "blue"));

    TryOut();
    // The set sorts the names, so the expected ones are in alphabetical order. All 64 spots are
    // read, and each needs an item, since the pointer is used unchecked. The exact match asks both
    // that no fourth colour appears and that each of the three does.
    std::set<std::string> colors;
    for (int index = 0; index < 64; ++index)
        colors.insert(board->GetSpotItem(index % 8, index / 8)->GetColor());
    colors.erase("white"); // a colour zap
    EXPECT_THAT(colors, ElementsAre("blue", "red", "yellow"));
}

} // namespace
} // namespace flonk
