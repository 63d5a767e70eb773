/*
 * Builds two kinds of scene: pages of boards that show piece and spot looks, and a sample sheet of
 * the interface kit. For the boards, the looks are gathered into groups, and GalleryPages moves a
 * cursor over fixed-size pages, calling each group's place function to write its looks into the
 * current page as plain data. BuildGallery later turns one such page into a live board, and
 * MadeHere adds the pieces that need a template once that board is ready. BuildKitGallery shares
 * only the backdrop with this and fills three columns of widgets, one of whose buttons opens a
 * hidden card.
 */
#include "driver/Gallery.h"

#include <functional>
#include <numeric>

#include "board/Board.h"
#include "board/Spot.h"
#include "board/SpotExtraSpec.h"
#include "driver/FixedLevelHost.h"
#include "engine/scene/Templates.h"
#include "hub/themes/KindTraits.h"
#include "items/Item.h"
#include "items/ItemLooks.h"
#include "kit/Backdrop.h"
#include "kit/Chuff.h"
#include "kit/Modal.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

// Each page is a board of this size, which fits a window of 1550 x 872 with room to tell the looks apart.
constexpr int pageCols = 16;
constexpr int pageRows = 9;

// A run of looks side by side, from the left: one kind's, or one kind of spot's. Each look takes its span of cells
// along the line; a group of two lines keeps them to itself.
struct Group {
    // One entry a look, in cells. The position of an entry here is the index that place gets, so
    // the two must agree on the order of the looks.
    std::vector<int> spans;
    // Writes one look into the page's data. The cell is the look's leftmost one, and for a group
    // of two lines it is on the upper line.
    std::function<void(GalleryPage& page, Cell at, int index)> place;
    int lines = 1;
};

std::vector<Group> ItemGroups() {
    std::vector<Group> groups;
    for (const RegisteredItemKind& kind : RegisteredItemKinds()) {
        // A pellet is only a picture that other pieces fire, and an empty cell shows nothing.
        if ((kind.traits.omits & kindOmits::pellet) || kind.flavor == "noitem")
            continue;
        Group& group = groups.emplace_back();
        // The looks are asked for at cell 0,0 here just for their spans, and again at the real
        // cell when one is placed. The list must therefore have the same length and order for
        // whatever cell is given, or the index in place would pick another look or run past the
        // end.
        for (const ItemLook& look : ItemLooks::Of(kind.flavor, {0, 0}))
            group.spans.push_back(look.span);
        // The flavor is captured by value because place runs later, from GalleryPages, when this
        // loop is over.
        group.place = [flavor = kind.flavor](GalleryPage& page, Cell at, int index) {
            const ItemLook look = ItemLooks::Of(flavor, at)[index];
            // A look without a template name can be written as an ordinary item record. One with a
            // template name goes to madeHere instead, and MadeHere creates it from that template.
            if (look.templateName.empty())
                page.level.itemSpecs.push_back({at.col, at.row, flavor, look.color, look.extra});
            else
                page.madeHere.push_back({at, look.templateName});
        };
    }
    return groups;
}

std::vector<Group> SpotGroups() {
    std::vector<Group> groups;
    // Adds one group for a grill flavor, with a one-cell look for each valid stage count. If the
    // counts ran from 1 to 3, the group would have 3 - 1 + 1 = 3 looks, and index 2 would give 1 +
    // 2 = 3 stages.
    const auto grills = [&](const std::string& flavor, const std::string& start) {
        groups.push_back(
            {std::vector<int>(Spot::maxValidGrillStageCount - Spot::minValidGrillStageCount + 1, 1),
             [flavor, start](GalleryPage& page, Cell at, int index) {
                 const unsigned stages = Spot::minValidGrillStageCount + index;
                 page.level.spotSpecs.push_back({at.col, at.row, flavor, ToJson(SpotExtraSpec{stages, start})});
             }});
    };
    grills("grillcascade", "");
    grills("grillnocascade", "");
    // The toggling grill gets two groups, one for each of the states it can be given to start in.
    grills("grilltogglecascade", "cascade");
    grills("grilltogglecascade", "nocascade");
    // The holes.
    groups.push_back({{1, 1}, [](GalleryPage& page, Cell at, int index) {
                          page.level.spotSpecs.push_back({at.col, at.row, index == 0 ? "blocker" : "passthru"});
                      }});
    // A warp, from its first cell to its second.
    groups.push_back({{2}, [](GalleryPage& page, Cell at, int) {
                          page.level.portalSpecs.push_back({at.col, at.row, at.col + 1, at.row});
                      }});
    // A zip path round four cells.
    groups.push_back({{2},
                      [](GalleryPage& page, Cell at, int) {
                          // The path starts at the lower left and runs to the lower right, the
                          // upper right and the upper left. Rows count upwards, so the group's
                          // second line is at.row - 1.
                          const Cell tiles[] = {
                              {at.col, at.row - 1}, {at.col + 1, at.row - 1}, {at.col + 1, at.row}, {at.col, at.row}};
                          const char* flavors[] = {"inRight", "rightUp", "upLeft", "leftOut"};
                          for (int index = 0; index < 4; ++index) {
                              // The remainder closes the ring: after tile 3 comes (3 + 1) % 4 = 0,
                              // so the last tile leads back to the first.
                              const Cell next = tiles[(index + 1) % 4];
                              page.level.shifterSpecs.push_back({tiles[index].col, tiles[index].row, next.col, next.row,
                                                                 flavors[index], index == 3 ? "endOfLine" : ""});
                          }
                      },
                      2});
    return groups;
}

GalleryPage EmptyPage(std::size_t number) {
    GalleryPage page{.level = {.levelId = "gallery" + std::to_string(number),
                               .boardCols = pageCols,
                               .boardRows = pageRows,
                               .initMoveCount = 1}};
    page.level.levelGoalSpecs = {{"score", 9'999'000}};
    page.level.emitterSpecs = {{-1, -1}}; // off the board: nothing drops in
    return page;
}

// Puts in the pieces that the board cannot make from a record, once it is set up, as the editor's pictures are made:
// locked, so that nothing plays them.
class MadeHere : public Node {
public:
    MadeHere(Ref<Board> board, std::vector<GalleryPage::Made> items)
        : board(std::move(board)), items(std::move(items)) {}

    // Waits frame by frame until the board is set up, since the pieces need its spots and its cell
    // positions. It does its work once, as the list is empty from then on.
    void OnFrame() override {
        if (!board->IsInited() || items.empty())
            return;
        // The exchange empties the member before the first piece is made, and the loop runs over
        // the old list, which lives until the loop ends.
        for (const GalleryPage::Made& made : std::exchange(items, {})) {
            // A name without a template is logged and skipped, so the other pieces still appear.
            const ObjectTemplate* itemTemplate = Templates::Find(made.templateName);
            if (!itemTemplate) {
                Log("***Gallery.MadeHere no template {}", made.templateName);
                continue;
            }
            const Ref<Item> item = itemTemplate->Create<Item>(*board);
            item->SetPosition(board->GetWorldXYFromCR(made.cell));
            item->Init("", made.cell.col, made.cell.row, board->GetSpot(made.cell), board, true, "");
            board->SyncSpotItem(made.cell.col, made.cell.row, item);
        }
    }

private:
    Ref<Board> board;
    std::vector<GalleryPage::Made> items;
};

class SampleCard : public Modal {
public:
    SampleCard() : Modal(720) {
        AddTitle("¿empezar de nuevo?");
        AddCloseButton({this, &SampleCard::Close});
        auto ui = Ui(card);
        ui.Well().Paragraph("bodyText", "Съешь же ещё этих мягких французских булок, да выпей чаю, пока уровень ждёт.");
        auto buttons = ui.Row();
        buttons.Button("noButton", "no", palette::navy).Grow().OnClick({this, &SampleCard::Close});
        buttons.Button("yesButton", "sí, por favor", palette::green).Icon("check").Grow();
    }

private:
    // Hides the card without destroying it, so the button that holds a reference to it can open it
    // again.
    void Close() { SetActive(false); }
};

void AddButtons(Ui<Widget> column, Ref<SampleCard> card) {
    column.Title("logoText", "flOnk!").FontSize(72)->SetGradient({palette::gold, palette::coral});
    column.Button("cardButton", "open a card").Subtitle("chapter 1").OnClick({card, [card] { card->SetActive(true); }});
    column.Button("glowButton", "play", palette::green).Icon("play")->glowColor = palette::gold;
    column.Button("longButton", "продолжить игру без ограничений", palette::pink);
    column.Button("disabledButton", "locked", palette::orange).Icon("lock")->SetInteractable(false);

    auto panel = column.Panel();
    panel.Caption("iconsText", "icons");
    auto grid = panel.Grid(3);
    // Carried from one badge to the next as count * 3 + 1, which gives 1, 4, 13, 40, 121 and 364
    // over the six icons, so badges of one, two and three digits are all seen.
    unsigned count = 0;
    // Each name is made a std::string, since the loop body joins "Button" to it with +, which two
    // plain literals do not allow.
    for (const std::string icon : {"bolt", "shuffle", "heart", "key", "gift", "settings"})
        grid.IconButton(icon + "Button", icon, palette::purple, 80).Badge("badge")->SetCount(count = count * 3 + 1);
}

void AddList(Ui<Widget> column) {
    auto entries = Ui(column.Panel().Pad(4).Grow().List("list").Grow()->Content());
    for (int number = 1; number <= 16; ++number) {
        // Levels 1 to 3 get the green button and the check, and 4 to 16 the navy one and the star.
        auto entry = entries.Button("entryButton", "", number < 4 ? palette::green : palette::navy);
        entry.Text("nameText", "level " + std::to_string(number)).Left().Grow();
        auto tick = entry.Picture("tickImage", Icon(number < 4 ? "check" : "star"), 36);
        entry.OnClick({tick, [tick] { Chuff(*tick); }});
    }
}

void AddControls(Ui<Widget> column) {
    auto panel = column.Panel().Gap(14);
    panel.Switch("soundToggle", "sonido")->SetOn(true);
    panel.Switch("musicToggle", "музыка");
    auto bar = panel.Bar("bar", palette::gold);
    // The slider's value goes to the bar unscaled, as its fraction. The handler is attached before
    // the value is set, so a change that SetValue reports already finds it in place.
    panel.Slider("slider").OnChange(&*bar, [bar](float value) { bar->SetFraction(value); })->SetValue(0.6f);
    panel.LabeledRow("moves").Stepper("stepper")->valueText->SetText("25");
    panel.Dropdown("dropdown", {"English", "Español", "Русский", "Igpay Atinlay"});
    panel.Field("nameField", "your name");
    panel.Field("infoField", "a hint for the player", 3);
    panel.Paragraph("richText", "¡haz <color=#ffd648>zap</color> a 30 fichas rojas y gánate una llave!").Rich();

    // The picture's size of 140 is twice the height of the stack, so with the picture pinned to
    // the top the mask has its lower part to cut off.
    auto mask = column.Stack().Height(70).Mask();
    mask.Picture("maskedImage", Icon("star"), 140).Tint(palette::gold).Pin(anchor::top);
}

} // namespace

// The three columns grow up to their own widest sizes, 420 + 540 + 460 = 1420 in all before gaps
// and padding. The card is added to the root and not to a column, so it takes no part in their
// layout.
void BuildKitGallery(Node& root) {
    root.Add<Backdrop>("backdrop", Color::Hex(0x4a74b4));
    auto columns = Ui(root.Add<Canvas>("canvas")).AsRow(24).Pad(32);
    AddButtons(columns.Column().Grow().MaxWidth(420).Align(anchor::top), root.AddHidden<SampleCard>("card"));
    AddList(columns.Column().Grow().MaxWidth(540));
    AddControls(columns.Column().Grow().MaxWidth(460).Align(anchor::top));
}

// The groups run in lines from the top left, a blank cell between two; a group that does not fit in what is left of
// a line starts the next, and one longer than a line takes several.
std::vector<GalleryPage> GalleryPages() {
    std::vector<Group> groups = ItemGroups();
    std::ranges::move(SpotGroups(), std::back_inserter(groups));

    // There is a page from the start, so pages.back() is valid for the first group.
    std::vector<GalleryPage> pages{EmptyPage(1)};
    int col = 0;
    int line = 0;
    const auto nextLine = [&](int lines) {
        col = 0;
        line += lines;
        if (line >= pageRows) {
            line = 0;
            pages.push_back(EmptyPage(pages.size() + 1));
        }
    };
    for (const Group& group : groups) {
        const int width = std::accumulate(group.spans.begin(), group.spans.end(), 0);
        // The 1 stands for the blank cell. From column 10, a group 5 wide needs 10 + 1 + 5 = 16
        // columns and stays, starting at column 11, while one 6 wide needs 17 and goes to the next
        // line. A group of two lines goes there whatever its width, unless it is at the start of a
        // line already.
        if (col > 0 && (group.lines > 1 || col + 1 + width > pageCols))
            nextLine(1);
        else if (col > 0)
            ++col;
        if (line + group.lines > pageRows)
            nextLine(pageRows);
        for (int index = 0; index < std::ssize(group.spans); ++index) {
            // Wraps between looks, never inside one: a look of 2 cells at column 15 would reach
            // 17, so it starts the next line. No look may be wider than a page, and a group of two
            // lines must fit across one, since this steps down by a single line.
            if (col + group.spans[index] > pageCols)
                nextLine(1);
            group.place(pages.back(), {col, pageRows - 1 - line}, index);
            col += group.spans[index];
        }
        if (group.lines > 1)
            nextLine(group.lines);
    }
    return pages;
}

void BuildGallery(Node& root, const GalleryPage& page) {
    root.Add<Backdrop>("backdrop", Color::Hex(0x4a74b4));
    // Set up and never started: nothing falls, matches, shuffles or plays.
    const Ref<Board> board = root.Add<Board>(
        "board", std::make_unique<FixedLevelHost>(page.level, FixedLevelHost::Rules{.trackVictoryDefeat = false,
                                                                                    .cascadeOnFirstUpdate = false,
                                                                                    .canSwapWithoutMatch = true}));
    // MadeHere gets its own copy of the list, which it empties, so the page itself stays as it
    // was.
    root.Add<MadeHere>("madeHere", board, page.madeHere);
}

} // namespace flonk
