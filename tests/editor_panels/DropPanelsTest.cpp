#include "editor_panels/PanelTest.h"
#include "editor_panels/drops/ConfigEmitterUI.h"
#include "editor_panels/widgets/PickedItem.h"
#include "engine/ui/Button.h"

namespace flonk {
namespace {

using testing::ElementsAre;

class DropPanelsTest : public PanelTest {
protected:
    EmitterSpec SourceFeeding(Cell cell) {
        for (const EmitterSpec& spec : Written().emitterSpecs)
            if (Cell{spec.col, spec.row} == cell)
                return spec;
        return {.flavor = "(none)"};
    }
};

TEST_F(DropPanelsTest, ACustomDropHasItsColoursAndUpToFourItems) {
    OpenWith();
    Select({1, 8});
    Click("configIncButton");
    EXPECT_THAT(ShownTexts("configEmitterPanel"), testing::IsSupersetOf({"plain items", "special items"}))
        << "each half of the drop has its caption";
    for (const char* toggle : {"symbolOrangeToggle", "symbolYellowToggle", "symbolGreenToggle", "symbolPurpleToggle"})
        Click(toggle);
    Click("specialItemAddButton", 4);
    EXPECT_FALSE(Shown("specialItemAddButton"));
    Click("deleteButton");
    EXPECT_TRUE(Shown("specialItemAddButton"));

    // The first of the three rows changes; the other two are the same item, and count once.
    Click("flavorIncButton");
    Click("configEmitRatePanel/valueIncButton");
    Click("addlSettingsButton");
    Click("configMaxOnBoardPanel/valueIncButton", 2);
    SaveAndReopen();
    EXPECT_EQ(SourceFeeding({1, 7}).color, "red.blue");
    EXPECT_THAT(SourceFeeding({1, 7}).emitItemSpecs,
                ElementsAre(EmitItemSpec{"hzap", "red", "", 11, 0, 0, 2}, EmitItemSpec{"tzap", "red", "", 10}));
}

TEST_F(DropPanelsTest, ADropThatIsSwitchedOffKeepsItsOwnCustomSettings) {
    OpenWith({.emitterSpecs = {{0, 7, "", "red.blue"}, {1, 7, "", "green.purple"}, {2, 7}}});
    Select({0, 8});
    Click("configIncButton");
    Select({1, 8});
    Select({0, 8});
    EXPECT_THAT(ShownTexts("configEmitterPanel"), ElementsAre("no drop"));
    Select({2, 8});
    Select({0, 8});
    Click("configDecButton");
    EXPECT_EQ(SourceFeeding({0, 7}).color, "red.blue");

    // A choice past the three is ignored.
    const auto panel = Root().Find<ConfigEmitterUI>();
    panel->SetConfigIndex(3);
    EXPECT_TRUE(log.Contains("ConfigEmitterUI.SetConfigIndex out of bounds 3, ignored"));
    EXPECT_EQ(TextOf("configTitleText"), "custom drop");

    // A switch turns the drop off and back on to what it was.
    panel->SetEmitterEnabled(false);
    EXPECT_EQ(TextOf("configTitleText"), "no drop");
    panel->SetEmitterEnabled(true);
    EXPECT_EQ(TextOf("configTitleText"), "custom drop");
    EXPECT_EQ(SourceFeeding({0, 7}).color, "red.blue");
}

TEST_F(DropPanelsTest, ASpawnSpotMakesConfiguredItemsUntilItIsStandardAgain) {
    OpenWith();
    Put({4, 4}, "spawn spot");
    Click("customEmitterButton");
    for (const std::string color : {"Red", "Orange", "Yellow", "Green", "Blue", "Purple"})
        Click("symbol" + color + "Toggle");
    Click("specialItemAddButton");
    StepTo("flavorIncButton", "itemNameText", "staged blocker");
    Click("itemSettingsButton");
    Click("configStageCountPanel/valueDecButton");
    Click("spawnSettingsButton");
    EXPECT_FALSE(Shown("configStageCountPanel"));
    Click("configMaxTotalPanel/valueIncButton");
    SaveAndReopen();
    EXPECT_EQ(SourceFeeding({4, 4}).color, "none");
    EXPECT_THAT(SourceFeeding({4, 4}).emitItemSpecs,
                ElementsAre(EmitItemSpec{"breakdownblocker", "", R"({"stageCount":4})", 10, 1}));

    Select({4, 4});
    Click("standardEmitterButton");
    Select({0, 0});
    EXPECT_EQ(SourceFeeding({4, 4}), (EmitterSpec{4, 4, "spawn"}));
}

// The item settings button of a spawned item without settings can still be pressed, and opens nothing: its word is
// greyed until the item has settings.
TEST_F(DropPanelsTest, AnItemWithoutSettingsGreysTheWordOfItsSettingsButton) {
    OpenWith();
    Put({4, 4}, "spawn spot");
    Click("customEmitterButton");
    Click("specialItemAddButton");
    const auto word = [this] { return Shown("itemSettingsButton/titleText").As<Label>()->GetColor(); };
    EXPECT_TRUE(Shown("itemSettingsButton").As<Button>()->IsInteractable());
    EXPECT_NE(word(), Color::White());
    Click("itemSettingsButton");
    EXPECT_FALSE(Shown("configStageCountPanel"));

    StepTo("flavorIncButton", "itemNameText", "staged blocker");
    EXPECT_EQ(word(), Color::White());
    EXPECT_TRUE(Shown("configStageCountPanel")) << "the group was asked for";
}

// The second control of a spawned item's picker steps what the kind has besides its name: the item inside it, its
// stages, or else its colour. A kind whose own panel sets what it carries, or that has no colour, leaves it unusable;
// the zap bug's stages are those of its own panel.
TEST_F(DropPanelsTest, ThePickersSecondControlStepsTheItemInsideTheStagesOrTheColour) {
    using Texts = std::vector<std::string>;
    const struct {
        const char* kind;
        Texts shown;     // the control's caption and value
        Texts stepped;   // after one step, if it is usable
        PickedItem item; // then
    } kinds[] = {
        {"row zap", {"color", "red"}, {"color", "orange"}, {"hzap", "orange"}},
        {"color zap", {"color", "--"}, {}, {"szap"}},
        {"side bomb", {"releases", "zaps"}, {"releases", "blobs"}, {"sidebomb", "", R"({"pelletFlavor":"blobitem"})"}},
        {"disc", {"releases", "zaps"}, {"releases", "diag bombs"}, {"discitem", "", R"({"pelletFlavor":"diagbomb"})"}},
        {"crystal", {"stages", "5"}, {"stages", "6"}, {"crystalitem", "", R"({"stageCount":6})"}},
        {"zap bug", {"stages", "--"}, {"stages", "1"}, {"zapbug", "", R"({"bodyColor":"white","stageCount":1})"}},
        {"single line bomb", {"color", "--"}, {}, {"singlelinebomb"}},
        {"staged blocker", {"color", "--"}, {}, {"breakdownblocker"}},
        {"ghost blocker", {"color", "--"}, {}, {"ghostblocker"}},
    };
    OpenWith();
    Put({4, 4}, "spawn spot");
    Click("customEmitterButton");
    Click("specialItemAddButton");
    const auto second = [this] {
        Texts texts;
        for (const Ref<Label>& label : Shown("configItemPanelXtd/detailStepper")->Parent()->FindAll<Label>())
            if (label->IsShown())
                texts.push_back(label->Text());
        return texts;
    };
    const auto spawned = [this] {
        const EmitItemSpec spec = SourceFeeding({4, 4}).emitItemSpecs.at(0);
        return PickedItem{spec.flavor, spec.color, spec.extra};
    };
    for (const auto& [kind, shown, stepped, item] : kinds) {
        SCOPED_TRACE(kind);
        StepTo("flavorIncButton", "itemNameText", kind);
        EXPECT_EQ(second(), shown);
        const bool isUsable = Shown("colorIncButton").As<Button>()->IsInteractable();
        EXPECT_EQ(isUsable, !stepped.empty());
        if (isUsable) {
            Click("colorIncButton");
            EXPECT_EQ(second(), stepped);
        }
        EXPECT_EQ(spawned().flavor, item.flavor);
        EXPECT_EQ(spawned().color, item.color);
        if (!item.extra.empty()) {
            EXPECT_EQ(spawned().extra, item.extra);
        }
    }

    // The zap bug's own panel shows the stages that the control stepped, and the control follows the panel.
    StepTo("flavorIncButton", "itemNameText", "zap bug");
    Click("itemSettingsButton");
    EXPECT_EQ(TextOf("configStageCountPanel/valueText"), "1");
    Click("configStageCountPanel/valueIncButton");
    EXPECT_EQ(second(), (Texts{"stages", "2"}));
    Click("colorDecButton", 3);
    EXPECT_EQ(TextOf("configStageCountPanel/valueText"), "9") << "back past no stages";
}

} // namespace
} // namespace flonk
