/*
 * Builds the preview picture of a level's board from hand-written records and checks which
 * pictures end up in which cell. A test edits the shared level, calls Init on the shared preview
 * and reads cells back as short strings of picture names, so Init has to follow an edit before the
 * cells are read. Several tests call Init again on the same preview, which also shows that a
 * rebuild leaves nothing of the board before it. Records that are unknown, off the board or absurd
 * are expected to be skipped without disturbing the rest.
 */
#include "engine/data/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "hub/themes/ItemVocabulary.h"
#include "screens/preview/BoardPreviewUI.h"
#include "support/GameTest.h"
#include "support/LevelPicture.h"

namespace flonk {
namespace {

class BoardPreviewTest : public GameTest {
protected:
    // The cell's pictures from the back to the front, each by the last part of its path and any turn.
    std::string At(int col, int row) const {
        // Cells are found by name, and the rows run from -1 to boardRows, one beyond the board at
        // either end: on six rows, c5r6 lies above the top row and c2r-1 below the bottom one.
        const Ref<Node> cell = preview->Find(fmt::format("c{}r{}", col, row));
        std::vector<Ref<Image>> images = cell->FindAll<Image>();
        // The cell's own picture lies behind those of its children, so it goes first.
        images.insert(images.begin(), cell.As<Image>());
        std::vector<std::string> names;
        for (const Ref<Image>& image : images) {
            // A cell beyond the board with nothing to show has an image without a sprite, and so
            // reads as an empty string.
            if (!image->GetSprite())
                continue;
            names.push_back(Text::Split(image->GetSprite().GetPicture()->path, '/').back());
            // Adding 360 before the remainder brings a negative rotation into 0 to 359: -90 reads
            // as "@270". An upright picture gets no suffix.
            if (const int turn = (RoundToInt(image->Rotation()) + 360) % 360)
                names.back() += fmt::format("@{}", turn);
        }
        return Text::Join(names, " ");
    }

    // Counts the two rows beyond the board as well, so a board of 6 by 6 has 6 * 8 = 48.
    int CellCount() const { return preview->Find("previewSpotContainer")->ChildCount(); }

    // The 561 is the side of the square that the board has to fit; the cell sizes expected further
    // down are worked out from it.
    Ref<BoardPreviewUI> preview = Root().Add<Canvas>("canvas")->Add<BoardPreviewUI>("preview", 561);
    LevelData level{.boardCols = 6, .boardRows = 6};
};

TEST_F(BoardPreviewTest, EmittersStandOverTheSpotsThatTheyFeed) {
    preview->Init(level);
    EXPECT_EQ(CellCount(), 6 * 8);
    EXPECT_EQ(At(5, 6), "emitter");
    EXPECT_EQ(At(5, 5), "cell");

    // Naming emitters does away with the default ones over the top row. A plain emitter is drawn
    // one row above its spot, (2, 3) at (2, 4), whereas "spawn" is drawn on the spot itself and an
    // unknown flavor nowhere.
    level.emitterSpecs = {{2, 3}, {4, 1, "spawn"}, {0, 0, "unheard of"}};
    preview->Init(level);
    EXPECT_EQ(CellCount(), 6 * 8);
    EXPECT_EQ(At(5, 6), "");
    EXPECT_EQ(At(2, 4), "emitter");
    EXPECT_EQ(At(4, 1), "spawn");
    EXPECT_EQ(At(4, 2), "cell");
    EXPECT_EQ(At(0, 1), "cell");
}

TEST_F(BoardPreviewTest, PortalEndsShowOnlyWhereThereIsRoom) {
    // A source is drawn one row below its spot and a target one row above, unless a visible cell
    // is there: (1, 4) would draw at (1, 3), which is taken. The blocker at (0, 2) leaves room for
    // both ends of the third portal. The last portal's target column, 6, is off the board, so its
    // source is not drawn either.
    level.portalSpecs = {{1, 4, 5, 5}, {2, 0, 3, 1}, {0, 3, 0, 1}, {4, 0, 6, 0}};
    level.spotSpecs = {{0, 2, "blocker"}};
    preview->Init(level);
    EXPECT_EQ(At(5, 6), "portalTarget");
    EXPECT_EQ(At(1, 3), "cell");
    EXPECT_EQ(At(2, -1), "portalSource");
    EXPECT_EQ(At(0, 2), "portalSource portalTarget");
    EXPECT_EQ(At(4, -1), "");
}

TEST_F(BoardPreviewTest, PathsItemsAndGrillsAreLayeredAndColoursAreLeftOut) {
    // The repeated "right" is drawn once and "sideways" not at all. Of the two items at (1, 1) the
    // later takes the spot, and its red shows as gray.
    level.shifterSpecs = {{1, 1, 2, 1, "right"}, {1, 1, 1, 2, "up"}, {1, 1, 2, 1, "right"}, {1, 1, 0, 0, "sideways"}};
    level.itemSpecs = {{1, 1, "staritem"}, {1, 1, "hzap", "red"}, {2, 2, "unheard of"}};
    level.spotSpecs = {GrillSpec(1, 1, "grillcascade", 9),
                       GrillSpec(0, 0, "grilltogglecascade", 1, "random"),
                       GrillSpec(1, 0, "grilltogglecascade", 1, "randomcascade"),
                       GrillSpec(2, 0, "grillnocascade", 10),
                       {3, 0, "grillnocascade"},
                       {4, 0, "passthru"}};
    preview->Init(level);
    EXPECT_EQ(At(1, 1), "cell right up gray hzap grill0");
    EXPECT_EQ(At(2, 2), "cell");
    EXPECT_EQ(At(0, 0), "cell swivelOpen8");
    EXPECT_EQ(At(1, 0), "cell swivelClosed8");
    EXPECT_EQ(At(2, 0), "cell");
    EXPECT_EQ(At(3, 0), "cell lock4");
    EXPECT_EQ(At(4, 0), "passthru");
}

TEST_F(BoardPreviewTest, EveryKindThatCanBePlacedHasAPicture) {
    for (const ItemKind& kind : ItemKinds()) {
        // The settings give a valid stage count and station flavor to the kinds that read them; a
        // stage count out of range can leave an item without a picture, as the breakdownblocker
        // with 10 stages shows below.
        level.itemSpecs = {{1, 1, std::string(kind.flavor), "red", R"({"stageCount":2,"stationFlavor":"end"})"}};
        preview->Init(level);
        // Kinds without a display name still go through Init but may lack a picture.
        if (!kind.displayName.empty()) {
            EXPECT_NE(At(1, 1), "cell") << kind.flavor
                                        << " has no picture in the level preview: it takes its icon from "
                                        << kind.spriteField << " in assets/ItemThemes/default.json, drawn in "
                                        << "assets/art/items/*.py, unless its class gives a GetPortrait";
        }
    }
}

TEST_F(BoardPreviewTest, SettingsTurnAnItemAndLayItsTrack) {
    // The third piece starts at column 9 of a 6-column board and has no target, so the track has
    // to be laid without it.
    const std::string track =
        R"({"shifterSpecs":[{"sourceCol":1,"sourceRow":1,"targetCol":2,"targetRow":1,"flavor":"right"},
                                                 {"sourceCol":2,"sourceRow":1,"targetCol":3,"targetRow":1,"flavor":"right"},
                                                 {"sourceCol":9,"sourceRow":1,"flavor":"right"}]})";
    const struct {
        std::string flavor, extra, pictures;
    } cases[] = {{"zapcar", R"({"moveDir":"left"})", "zapcar@270"},
                 {"zapfillgun", R"({"triggerSide":"top"})", "zapfillgun@180"},
                 {"factoryitem", R"({"baseDir":"left"})", "factoryitem@90"},
                 {"singlelinebomb", R"({"initOffset":45})", "@315"},
                 {"doublelinebomb", R"({"dirDelta":60,"initOffset":30})", "180@270"},
                 {"breakdownblocker", R"({"stageCount":10})", "cell"},
                 {"trolleystation", R"({"stationFlavor":"cw","stationAngle":90})", "cw@90"},
                 {"trackcar", track, "right trackcar@90"}};
    for (const auto& [flavor, extra, pictures] : cases) {
        level.itemSpecs = {{1, 1, flavor, "", extra}};
        preview->Init(level);
        EXPECT_THAT(At(1, 1), testing::EndsWith(pictures)) << flavor;
    }
    // Reads the board that the last case left, so trackcar has to stay at the end of the list: its
    // second track piece starts at (2, 1).
    EXPECT_THAT(At(2, 1), testing::StartsWith("cell right"));
}

TEST_F(BoardPreviewTest, AnyShapeFitsItsSquareAndAbsurdRecordsAreSkipped) {
    // Column 12 is just past the widest board below, and the largest int would overflow if a row
    // were added to it.
    level.itemSpecs = {{-1, 0, "staritem"}, {12, 0, "staritem"}, {0, 2147483647, "staritem"}};
    level.spotSpecs = {{-1, 0, "blocker"}};
    // The sides are 561 / 11, 561 / 13 and 561 / 14: the larger of the columns plus one and the
    // rows plus two divides the square.
    for (const auto& [cols, rows, side] : {std::tuple(9u, 9u, 51.0f), {12, 5, 43.15f}, {5, 12, 40.07f}}) {
        level.boardCols = cols;
        level.boardRows = rows;
        preview->Init(level);
        EXPECT_NEAR(preview->Find("c0r0").As<Widget>()->Width(), side, 0.01f);
        // One image for each cell means that the records off the board added none.
        EXPECT_EQ(preview->FindAll<Image>().size(), cols * (rows + 2));
    }
    // The board before this had 5 * 14 = 70 cells, so a count of 0 also shows that Init clears the
    // old ones when it refuses a size. The -3 wraps round to a huge unsigned number.
    for (const unsigned cols : {0u, 100'000u, static_cast<unsigned>(-3)}) {
        level.boardCols = cols;
        preview->Init(level);
        EXPECT_EQ(CellCount(), 0);
    }
}

} // namespace
} // namespace flonk
