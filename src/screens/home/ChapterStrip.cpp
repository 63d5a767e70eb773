#include "screens/home/ChapterStrip.h"

#include "engine/draw/Painter.h"
#include "kit/Ui.h"
#include "screens/home/ChapterMap.h"

namespace flonk {
namespace {

constexpr std::size_t mostEntriesWithoutStrip = 7;
constexpr float cellWidth = 12;

Color ColorOf(const ChapterEntry& entry) {
    const std::string& status = entry.completion.status;
    if (entry.IsFinished())
        return palette::lime;
    if (entry.IsLocked())
        return palette::slate;
    if (status == "special")
        return palette::purple;
    if (entry.isVersus && status == "victory1")
        return palette::gold;
    if (entry.isVersus && status == "victory2")
        return palette::orange;
    return palette::sky;
}

} // namespace

ChapterStrip::ChapterStrip(Ref<ScrollView> column) : Widget(Layout::Column()), column(column) {
    SetWidth(cellWidth);
}

void ChapterStrip::ShowEntries(const std::vector<ChapterEntry>& entries) {
    DestroyChildren();
    SetActive(entries.size() > mostEntriesWithoutStrip);
    // The cells share the strip's height evenly and touch, so the strip is the whole column in small.
    for (const ChapterEntry& entry : entries) {
        auto cell = Ui(this).Add<Image>("cell", ColorOf(entry)).Grow();
        if (!entry.keyStatus.empty())
            // A key, as on the level's button: a plain light disc here reads as a second scroll thumb.
            cell.Picture("key", Sprite(entry.keyStatus == "keyGold" ? "home/keygold" : "home/keygray"), 24)
                .Pin(anchor::center);
    }
}

void ChapterStrip::Paint(Painter& painter) {
    const float length = column->Content()->Height();
    const float top = 1 - column->Offset() / length;
    const Rect inView{Bounds().At({0, top - column->Height() / length}), Bounds().At({1, top})};
    painter.StrokeRounded(inView.Grown(5), cellWidth / 2 + 5, 2, Color::White().WithAlpha(0.5f));
}

} // namespace flonk
