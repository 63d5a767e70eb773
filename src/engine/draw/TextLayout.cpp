/*
 * Turns a text into letters, breaks them into lines, shrinks the font until the lines fit the box,
 * and places the glyphs. The letters are read once; each font size tried then breaks them anew,
 * because widths are fractions of the font size and only the limit changes. Glyphs are placed
 * last, when size and lines are settled.
 */
#include "engine/draw/TextLayout.h"

#include <charconv>
#include <limits>

#include "engine/data/Text.h"
#include "engine/draw/Font.h"

namespace flonk {
namespace {

// How far the baseline lies below the middle of a line, so that lowercase text looks centred.
constexpr float baselineDrop = 0.33f;
// Slack for rounding, so that a text exactly as wide as its box is neither broken nor shrunk.
constexpr float tolerance = 0.01f;

// Widths in this file are fractions of the font size until the glyphs are placed.
struct Letter {
    char32_t codePoint;
    float advance;
    std::optional<Color> color;
};

// A half-open range of indices into the letters. The space or newline that ended a line belongs to
// no line.
struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
};

struct Lines {
    std::vector<Line> list;
    float widest = 0;
    bool brokeWord = false;
};

std::optional<Color> ParseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::uint32_t> named[] = {
        {"white", 0xffffff},  {"black", 0x000000}, {"red", 0xff4d55},  {"orange", 0xffa040},
        {"yellow", 0xffe84d}, {"green", 0x5fe04a}, {"blue", 0x6f9dff}, {"purple", 0xe070ff}};
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    for (const auto& [name, rgb] : named)
        if (text == name)
            return Color::Hex(rgb);

    std::uint32_t bits = 0;
    // Every character after the "#" must be a hex digit, so "#ff00zz" is no colour. With nine
    // characters the last two are the alpha: "80" gives 128 / 255, about 0.5.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size())
        return {};
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 0xff) / 255.0f);
}

// Takes a colour tag off the front of the text, if one stands there.
bool ReadTag(std::string_view& text, std::vector<Color>& colors) {
    constexpr std::string_view open = "<color=", close = "</color>";
    // A closing tag is taken off even when no colour is open. An opening tag with an unknown
    // colour is left in the text and shows as written.
    if (text.starts_with(close)) {
        if (!colors.empty())
            colors.pop_back();
        text.remove_prefix(close.size());
        return true;
    }
    const std::size_t end = text.find('>');
    if (!text.starts_with(open) || end == text.npos)
        return false;
    const auto color = ParseColor(text.substr(open.size(), end - open.size()));
    if (color) {
        colors.push_back(*color);
        text.remove_prefix(end + 1);
    }
    return color.has_value();
}

std::vector<Letter> ReadLetters(std::string_view text, bool richText) {
    std::vector<Letter> letters;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (richText && ReadTag(text, colors))
            continue;
        // A doubled "<" stands for itself, and its second half begins no tag.
        if (richText && text.starts_with("<<"))
            text.remove_prefix(1);
        // Searching from 1 takes a "<" at the front as plain text. From 0 the run would be empty
        // there, and the loop would never end.
        const std::string_view run = text.substr(0, text.find('<', 1));
        text.remove_prefix(run.size());
        // Control characters other than the newline are dropped.
        for (const char32_t codePoint : Text::Decode(run))
            if (codePoint == '\n' || codePoint >= ' ')
                letters.push_back({codePoint, codePoint == '\n' ? 0 : Font::Advance(codePoint),
                                   colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    return letters;
}

// Fills each line as far as it goes, then steps back to the last gap. With letters 1 wide and a
// limit of 5, "ab cdef" overflows at "e", so the line becomes "ab" and the next begins at "c".
Lines BreakLines(const std::vector<Letter>& letters, float limit) {
    Lines lines;
    const auto add = [&](const Line& line) {
        lines.list.push_back(line);
        lines.widest = std::max(lines.widest, line.width);
    };

    // A line may end at a space, which is dropped, or after a hyphen, which stays on the line ("zap-" "trolleys").
    Line line{0, 0, 0};
    Line atLastGap{0, 0, 0};
    bool gapIsSpace = true;
    while (line.end < letters.size()) {
        const Letter& letter = letters[line.end];
        if (letter.codePoint == ' ') {
            // Noted before the space is measured, so a space that itself overflows still ends the
            // line here.
            atLastGap = line;
            gapIsSpace = true;
        }

        std::size_t next;
        if (letter.codePoint == '\n') {
            // The newline is stepped over, and ends the line even when that line is empty.
            next = line.end + 1;
        } else if (line.width + letter.advance <= limit || line.end == line.begin) {
            // The first letter of a line is accepted however wide it is; otherwise a very narrow
            // box would stop the loop from advancing.
            line.width += letter.advance;
            ++line.end;
            // A hyphen that opens the line is no gap, so "-5" stays whole there.
            if (letter.codePoint == '-' && line.end - line.begin > 1) {
                atLastGap = line;
                gapIsSpace = false;
            }
            continue;
        } else if (atLastGap.end > line.begin) {
            // A gap from an earlier line ends no later than this line begins, so the check above
            // ignores it without a reset.
            line = atLastGap;
            next = line.end + (gapIsSpace ? 1 : 0);
        } else {
            lines.brokeWord = true;
            next = line.end;
        }
        add(line);
        line = {next, next, 0};
    }
    // The last line is added even when empty: an empty text has one line, and a closing newline
    // adds one.
    add(line);
    return lines;
}

float BlockHeight(const Lines& lines, const TextStyle& style) {
    return lines.list.size() * style.lineSpacing;
}

bool Fits(const Lines& lines, const TextStyle& style, float fontSize, Vec2 box) {
    // The room above the first line and below the last may stick out.
    const float inkHeight = BlockHeight(lines, style) - std::max(style.lineSpacing - 1, 0.0f);
    // With wordBreakSize at its default of 0, a broken word never fits, and the text shrinks on to
    // its smallest size.
    const bool wordsFit = !lines.brokeWord || fontSize <= style.wordBreakSize;
    return wordsFit && (box.x <= 0 || lines.widest * fontSize <= box.x + 2 * tolerance * fontSize) &&
           (box.y <= 0 || inkHeight * fontSize <= box.y + tolerance);
}

void PlaceGlyphs(TextLayout& layout, const std::vector<Letter>& letters, const Lines& lines, const TextStyle& style,
                 Vec2 box) {
    const float lineHeight = style.lineSpacing * layout.fontSize;
    // With a box 100 high and lines taking 40, align.y of 0, 0.5 and 1 puts the top at 40, 70 and
    // 100.
    const float top = (box.y - layout.size.y) * style.align.y + layout.size.y;
    Vec2 pen{0, top - lineHeight / 2 - baselineDrop * layout.fontSize};
    for (const Line& line : lines.list) {
        pen.x = (box.x - line.width * layout.fontSize) * style.align.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const float advance = letters[i].advance * layout.fontSize;
            layout.glyphs.push_back({letters[i].codePoint, pen, advance, letters[i].color});
            pen.x += advance;
        }
        pen.y -= lineHeight;
    }
}

} // namespace

// Doubles each "<", which ReadLetters turns back into one.
std::string LiteralInRichText(std::string_view text) {
    std::string literal;
    for (const char letter : text) {
        if (letter == '<')
            literal += '<';
        literal += letter;
    }
    return literal;
}

TextLayout LayOutText(std::string_view utf8, const TextStyle& style, Vec2 box) {
    // One line is tried first, and kept only if it fits. Wrapping is off in that try, so the call
    // does not recurse again.
    if (style.wrap && style.oneLineMinSize > 0 && box.x > 0) {
        TextStyle oneLine = style;
        oneLine.wrap = false;
        oneLine.minSize = std::min(style.oneLineMinSize, style.size);
        oneLine.oneLineMinSize = 0;
        if (TextLayout layout = LayOutText(utf8, oneLine, box); layout.fits)
            return layout;
    }
    const std::vector<Letter> letters = ReadLetters(utf8, style.richText);
    const float smallest = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;

    TextLayout layout{.fontSize = style.size};
    Lines lines;
    while (true) {
        const bool wraps = style.wrap && box.x > 0;
        // A box 240 wide allows 10.01 font sizes at size 24, and more as the font shrinks.
        lines = BreakLines(letters, wraps ? box.x / layout.fontSize + tolerance : std::numeric_limits<float>::max());
        layout.fits = letters.empty() || Fits(lines, style, layout.fontSize, box);
        if (layout.fits || layout.fontSize <= smallest)
            break;
        // Shrinks by 4% a time, from 24 to 23.04, and ends exactly on the smallest size, where the
        // lines are kept even if they overflow.
        const float next = std::max(smallest, layout.fontSize * 0.96f);
        const bool passesWordBreakSize =
            lines.brokeWord && layout.fontSize > style.wordBreakSize && next < style.wordBreakSize;
        // Stops at wordBreakSize instead of jumping over it: with a limit of 20, 20.4 would go to
        // 19.58 but goes to 20, where a broken word is accepted.
        layout.fontSize = passesWordBreakSize ? std::max(style.wordBreakSize, smallest) : next;
    }

    layout.size = Vec2{lines.widest, BlockHeight(lines, style)} * layout.fontSize;
    layout.lineCount = static_cast<int>(lines.list.size());
    PlaceGlyphs(layout, letters, lines, style, box);
    return layout;
}

} // namespace flonk
