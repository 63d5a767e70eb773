/*
 * Turns the tip tables into templates and builds each tip's widgets from its TipSpec. The picture
 * string is taken apart in stages: AddDiagram cuts it into grids and signs, AddGrid into rows,
 * AddCell reads the marks at a word's end, and AddPiece makes the item. Pieces and live lines are
 * left in the fields of TipPanelUI, which paints and fills them in OnStart, so the names given to
 * images here are data that it reads.
 */
#include "screens/tips/Tip.h"

#include <map>

#include "engine/data/Resources.h"
#include "engine/data/Text.h"
#include "engine/scene/Templates.h"
#include "engine/ui/FitBox.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

using Words = std::vector<std::string>;

constexpr float largestCell = 72;
constexpr float loneCell = 116;
constexpr float cellGap = 3;
constexpr Color cellColor = Color::Hex(0xffffff, 0.1f);

const std::map<std::string, std::string> colorsByLetter = {
    {"r", "red"}, {"o", "orange"}, {"y", "yellow"}, {"g", "green"}, {"b", "blue"}, {"p", "purple"}, {"w", "white"}};

const std::map<std::string, float> arrowAngles = {{"→", 0}, {"↑", 90}, {"←", 180}, {"↓", 270}};

struct TipTable {
    std::vector<TipSpec> tips;

    void Fields(FieldVisitor& field) { field("tips", tips); }
};

// Empty pieces are dropped, so doubled or trailing spaces make no extra cells; AddDiagram counts
// on this, as it ends each word with a space.
Words SplitWords(const std::string& text, char separator = ' ') {
    return Text::Split(text, separator, Text::EmptyPieces::Drop);
}

// Cuts by bytes, which suits the arrows too, as each takes several bytes in UTF-8 and is removed
// whole.
bool TakeSuffix(std::string& word, const std::string& suffix) {
    const bool found = word.ends_with(suffix);
    if (found)
        word.resize(word.size() - suffix.size());
    return found;
}

} // namespace

void TipSpec::Fields(FieldVisitor& field) {
    field("name", name);
    field("title", title);
    field("text", text);
    field("picture", picture);
    field("extra", extra);
}

void Tip::RegisterTemplates() {
    for (const auto& table : Resources::LoadAll<TipTable>("Tips"))
        for (const TipSpec& spec : table->tips)
            Templates::Register<Tip>(spec.name, spec);
}

Tip::Tip(const TipSpec& spec) {
    auto ui = Ui(this).Size(width, height).AsColumn(12).Pad(28, 22);
    ui.Title("tipHeadlineText", spec.title).FontSize(34).Tint(palette::gold);
    AddDiagram(*ui.Stack().Grow().Add<FitBox>("diagram").Fill(), spec.picture);
    ui.Paragraph("tipText", spec.text).FontSize(25).Height(96);
    AddExtra(spec.extra);
}

void Tip::AddDiagram(Widget& parent, const std::string& picture) {
    auto diagram = Ui(&parent).Row(16).Hug();
    std::string grid;
    const auto endGrid = [&] {
        // Counted before the exchange below empties the text for the next grid.
        const bool isLone = SplitWords(grid).size() == 1;
        AddGrid(*diagram, SplitWords(std::exchange(grid, {}), '|'), isLone ? loneCell : largestCell);
    };
    // "r g | b = p" collects "r g | b ", draws it as two rows of small cells, adds the "right"
    // sign, and leaves "p" to be drawn as a lone large cell. A comma parts two grids without a
    // sign.
    for (const std::string& word : SplitWords(picture)) {
        if (word != "=" && word != "+" && word != ",") {
            grid += word + ' ';
            continue;
        }
        endGrid();
        if (word != ",")
            diagram.Picture("sign", Icon(word == "+" ? "plus" : "right"), 40).Tint(palette::softText);
    }
    // No separator follows the last grid, so it has to be closed here.
    endGrid();
}

void Tip::AddGrid(Widget& parent, const Words& rows, float cellSize) {
    auto grid = Ui(&parent).Column(cellGap);
    for (const std::string& row : rows) {
        auto cells = grid.Row(cellGap);
        for (const std::string& word : SplitWords(row))
            AddCell(*cells, word, cellSize);
    }
}

void Tip::AddCell(Widget& parent, std::string word, float cellSize) {
    // Optional because 0 is a real angle, that of "→".
    std::optional<float> arrowAngle;
    for (const auto& [arrow, angle] : arrowAngles)
        if (TakeSuffix(word, arrow))
            arrowAngle = angle;
    // The arrow is taken first, so it must be written last: "r*→" yields the arrow, then the lit
    // mark, then "r". In "r→*" the arrow would stay in the word.
    const bool isLit = TakeSuffix(word, "*");
    // The exact float comparison works because loneCell is handed down unchanged. An unlit lone
    // piece gets no square behind it.
    const bool isBare = word == "_" || (cellSize == loneCell && !isLit);

    // A lit cell wears the board's own mark of a zapped spot, so that the picture looks like the level.
    auto cell = isLit ? Ui(&parent).Add<Image>("cell", Sprite("board/zapped"))
                      : Ui(&parent).Add<Image>("cell", isBare ? Color::Clear() : cellColor, 10.0f);
    cell.Size(cellSize, cellSize);
    // Both words leave the cell without a piece: "." keeps the faint square, while "_" is a clear
    // gap that still takes up its space in the row.
    if (word != "_" && word != ".")
        AddPiece(*cell, word);
    if (arrowAngle)
        cell.Picture("arrow", Sprite("home/swipe"), cellSize * 0.55f)
            .Pin(anchor::center, Direction(*arrowAngle) * (cellSize * 0.26f))
            ->SetRotation(*arrowAngle);
}

// The base class paints the items in the active theme, going by the names of their images.
void Tip::AddPiece(Widget& cell, const std::string& word) {
    // A word with a slash is a sprite path. It stays out of symbolImages, so the theme does not
    // repaint it.
    if (word.find('/') != std::string::npos) {
        Ui(&cell).Add<Image>("picture", Sprite(word)).Fill(3);
        return;
    }
    std::string color;
    std::string flavor;
    // The parts may come in either order, since whatever is not a colour letter counts as the
    // flavour.
    for (const std::string& part : SplitWords(word, ':')) {
        if (colorsByLetter.contains(part))
            color = colorsByLetter.at(part);
        else
            flavor = part;
    }
    auto image = Ui(&cell).Add<Image>(color).Fill(3);
    symbolImages.push_back(image);
    if (flavor.empty())
        return;
    // Each flavoured piece replaces the one before, so the last in the picture becomes the result,
    // shown large and scored.
    resultImage = image;
    resultOverlayImage = image.Add<Image>(flavor).Fill();
}

void Tip::AddExtra(const std::string& extra) {
    if (extra.empty())
        return;
    auto row = Ui(this).Row();
    const Ref<Label> line = row.Text(extra + "Text").Tint(palette::sky);
    if (extra == "score") {
        resultScoreText = line;
    } else if (extra == "playerName") {
        playerNameText = line;
    } else if (extra == "chapterName") {
        chapterNameText = line;
    } else {
        // Takes every other non-empty value, not just "sillyName".
        sillyNameText = line;
        row.IconButton("sillyNameButton", "shuffle", palette::purple, 52)
            .MinSize(52, 52)
            .OnClick({this, &Tip::SillyNameButtonPressed});
    }
}

} // namespace flonk
