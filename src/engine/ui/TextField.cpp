/*
 * Edits one UTF-8 string with a caret that is a byte index and has to stand at the start of a
 * character or at the end. Typing and deleting go through Replace, which leaves it to
 * SetTextSilently to place the caret. At most one field has the focus, through a reference that
 * all fields share. Each frame the focused field shifts its label inside the masked viewport so
 * that the caret can be seen.
 */
#include "engine/ui/TextField.h"

#include "engine/base/Reset.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

namespace flonk {
namespace {

constexpr float radius = 14;
constexpr float defaultFontSize = 24;
constexpr float caretWidth = 2;

Ref<TextField> focused;
const OnReset forgetFocus([] { focused = nullptr; });

bool StartsCharacter(char byte) {
    // In UTF-8 the bytes that continue a character have 10 as their top two bits.
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

// Steps over a whole character: from 0 in a text that begins with a two-byte letter it returns 2.
// At the end it stays there, so deleting there changes nothing.
std::size_t Next(std::string_view text, std::size_t at) {
    while (at < text.size() && ++at < text.size() && !StartsCharacter(text[at])) {
    }
    return at;
}

std::size_t Previous(std::string_view text, std::size_t at) {
    while (at > 0 && !StartsCharacter(text[--at])) {
    }
    return at;
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

// The difference between the two widths is what the blank alone adds.
float BlankWidth(float fontSize) {
    return LayOutText("i i", {.size = fontSize}).size.x - LayOutText("ii", {.size = fontSize}).size.x;
}

} // namespace

TextField::TextField(ControlColors colors, int lineCount) : colors(colors), lineCount(lineCount) {
    const TextStyle style{.align = anchor::topLeft, .wrap = lineCount > 1};
    EditSizing().min.x = 160;
    viewport = Add<Widget>("viewport");
    viewport->masksChildren = true;
    valueText = viewport->Add<Label>("valueText", "", style, colors.ink);
    // A wrapping label spans the viewport, which gives its lines their width. A single line hangs
    // from the corner and may grow past the edge, for KeepCaretInView to shift.
    valueText->SetAnchors(anchor::topLeft, style.wrap ? anchor::topRight : anchor::topLeft);
    valueText->SetPivot(anchor::topLeft);
    SetFontSize(defaultFontSize);
}

void TextField::SetFontSize(float size) {
    fontSize = size;
    valueText->EditStyle().size = size;
    if (placeholderText)
        placeholderText->EditStyle().size = size;
    // The padding grows with the font: size 24 gives 18 at the sides and 13 at the ends, size 48
    // gives 36 and 26. The field's height below adds it to the viewport's, so both must be set
    // first.
    SetLayout({.padding = {size * 18 / defaultFontSize, size * 13 / defaultFontSize}});
    viewport->SetHeight(size * valueText->Style().lineSpacing * static_cast<float>(lineCount) + 1);
    SetHeight(viewport->GetSizing().fixed.y + GetLayout().padding.Total().y);
}

void TextField::SetText(std::string value) {
    if (value == text)
        return;
    SetTextSilently(value);
    // Listeners get this call's own copy, which holds even if one of them sets the text again.
    changed.Notify(value);
}

// The caret keeps its distance from the end, so it stays put when a listener tidies what was just typed.
void TextField::SetTextSilently(std::string value) {
    // With the caret after the 1 of "1000" the distance is 3, so a listener that makes it "1,000"
    // leaves the caret at 2, behind the comma. A text shorter than the distance puts it at 0.
    const std::size_t fromEnd = text.size() - caret;
    text = std::move(value);
    caret = text.size() - std::min(fromEnd, text.size());
    // The same distance can fall inside a longer character of the new text, so the caret moves on
    // to the next start.
    if (caret < text.size() && !StartsCharacter(text[caret]))
        caret = Next(text, caret);
    valueText->SetText(text);
    if (placeholderText)
        placeholderText->SetActive(text.empty());
}

void TextField::SetPlaceholder(Ref<Label> label) {
    placeholderText = label;
    label->SetParent(viewport, Keep::LocalPlace);
    label->Fill();
    label->EditStyle().align = anchor::topLeft;
    label->SetActive(text.empty());
}

Ref<TextField> TextField::Focused() {
    return focused ? focused : nullptr;
}

void TextField::Focus() {
    if (HasFocus())
        return;
    // The old field ends its editing, and its listeners run, before this one takes over.
    if (focused)
        focused->Unfocus();
    focused = this;
    MoveCaret(text.size());
}

void TextField::Unfocus() {
    if (!HasFocus())
        return;
    // The focus is gone before the listeners run, so they may focus another field without this one
    // ending twice.
    focused = nullptr;
    editEnded.Notify(std::string(text));
}

void TextField::Insert(std::string_view utf8) {
    std::string typed(utf8);
    // Drops line breaks, tabs and other control bytes. The byte must be unsigned, or the parts of
    // longer characters could count as negative and be dropped too.
    std::erase_if(typed, [](unsigned char byte) { return byte < ' '; });
    // Cuts whole characters off the end of the new text until the rest fits: with 8 of 10 taken,
    // the first 2 of 5 go in. A limit of 0 is none.
    while (maxLength > 0 && !typed.empty() && CharacterCount(text) + CharacterCount(typed) > maxLength)
        typed.resize(Previous(typed, typed.size()));
    Replace(caret, caret, typed);
}

void TextField::PressKey(std::string_view key) {
    if (key == "backspace")
        Replace(Previous(text, caret), caret, "");
    else if (key == "delete")
        Replace(caret, Next(text, caret), "");
    else if (key == "left" || key == "right")
        MoveCaret(key == "left" ? Previous(text, caret) : Next(text, caret));
    else if (key == "home" || key == "end")
        MoveCaret(key == "home" ? 0 : text.size());
    else if (key == "return" || key == "escape")
        Unfocus();
}

void TextField::Replace(std::size_t from, std::size_t to, std::string_view with) {
    // The caret goes behind the replaced part first, because SetTextSilently keeps its distance
    // from the end. Inserting "XY" at 1 in "abc" keeps a distance of 2 and so ends at 3, behind
    // the new letters.
    MoveCaret(to);
    SetText(std::string(text).replace(from, to - from, with));
}

void TextField::MoveCaret(std::size_t to) {
    caret = to;
    caretMovedAt = Time::Real();
}

void TextField::OnPointerPress(const PointerEvent& event) {
    Focus();
    const Vec2 point = valueText->CanvasToLocal(event.canvas);
    // Height counts twentyfold, so the line under the pointer wins over a nearer place on another
    // line.
    const auto distance = [&](std::size_t at) { return Length((CaretPoint(at) - point) * Vec2{1, 20}); };
    // The loop stops short of the end of the text, so the end is the first candidate.
    std::size_t nearest = text.size();
    for (std::size_t at = 0; at < text.size(); at = Next(text, at))
        if (distance(at) < distance(nearest))
            nearest = at;
    MoveCaret(nearest);
}

// The middle of the caret, in the label's space. Blanks have no glyphs to go by, so they are counted.
Vec2 TextField::CaretPoint(std::size_t at) const {
    const std::string_view before = std::string_view(text).substr(0, at);
    int lettersLeft = CharacterCount(before) - static_cast<int>(std::ranges::count(before, ' '));
    Vec2 point{0, -fontSize * valueText->Style().lineSpacing / 2};
    // Ends on the last letter before the caret. Blanks are skipped without using up the count,
    // whether or not the layout made glyphs for them.
    for (const PlacedGlyph& glyph : valueText->Lines().glyphs)
        if (glyph.codePoint != ' ' && lettersLeft-- > 0)
            point = valueText->Bounds().min + glyph.pen + Vec2{glyph.advance, fontSize * 0.35f};
    // In a text of blanks only, the search returns npos, and adding 1 wraps it to 0, so all of
    // them count.
    const std::size_t blanks = before.size() - (before.find_last_not_of(' ') + 1);
    return blanks > 0 ? point + Vec2{BlankWidth(fontSize) * static_cast<float>(blanks), 0} : point;
}

Rect TextField::CaretRect() const {
    // The label's parent is the viewport, so the result can be compared with the viewport's bounds
    // and moves with the label's shift.
    const Vec2 middle = valueText->ToParent().Apply(CaretPoint(caret));
    return Rect::Around(middle + Vec2{caretWidth / 2, 0}, {caretWidth, fontSize});
}

void TextField::OnFrame() {
    // A field that is disabled while in use ends its editing here, and without the focus its text
    // returns to the start.
    if (!IsInteractable())
        Unfocus();
    if (HasFocus())
        KeepCaretInView();
    else
        valueText->SetPosition({});
}

void TextField::KeepCaretInView() {
    const Rect view = viewport->Bounds();
    const Rect mark = CaretRect();
    // One font size of extra width leaves room for the caret behind the last letter.
    const Vec2 hidden = valueText->Size() + Vec2{fontSize, 0} - view.Size();
    Vec2 shift = valueText->Position();
    // Moves by just as much as the caret sticks out: in a view from 0 to 200, a caret from 230 to
    // 232 shifts the text by -32.
    for (const int axis : {0, 1})
        shift[axis] +=
            std::max(0.0f, view.min[axis] - mark.min[axis]) - std::max(0.0f, mark.max[axis] - view.max[axis]);
    // Keeps the text from being pulled away from the left edge, or further left than its hidden
    // part, as could happen after a deletion.
    shift.x = valueText->Style().wrap ? 0 : std::clamp(shift.x, std::min(0.0f, -hidden.x), 0.0f);
    shift.y = std::clamp(shift.y, 0.0f, std::max(0.0f, hidden.y));
    valueText->SetPosition(shift);
}

void TextField::Render(Painter& painter) {
    painter.Fade(IsInteractable() ? 1 : colors.disabledOpacity);
    Control::Render(painter);
    // Shown for the first 0.6 of each second since the caret last moved, so it is in sight right
    // after a key or a press.
    if (HasFocus() && std::fmod(Time::Real() - caretMovedAt, 1.0) < 0.6)
        painter.FillRect(viewport->ToParent().Apply(CaretRect()), colors.ink);
}

void TextField::Paint(Painter& painter) {
    painter.FillRounded(Bounds(), radius, colors.well);
    painter.StrokeRounded(Bounds(), radius, 2, HasFocus() ? colors.accent : colors.ink.WithAlpha(0.2f));
}

} // namespace flonk
