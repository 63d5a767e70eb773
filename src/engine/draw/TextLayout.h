#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace flonk {

struct TextStyle {
    float size = 24;
    float minSize = 0;      // above 0, the text shrinks as far as this to fit its box
    Vec2 align{0.5f, 0.5f}; // (0, 1) is the top left
    bool wrap = false;
    // Above 0, a word too long for its line shrinks a wrapping text no further than this size: there it is broken
    // at letters, as a long line is at spaces.
    float wordBreakSize = 0;
    // Above 0, a wrapping text first shrinks on one line, as far as this size, and wraps only where that is not
    // enough.
    float oneLineMinSize = 0;
    bool richText = false; // reads <color=#rrggbb>, <color=#rrggbbaa>, <color=name> and </color>; "<<" is one "<"
    float lineSpacing = 1.2f;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t codePoint;
    Vec2 pen; // on the baseline
    float advance;
    std::optional<Color> color;
};

// A text broken into lines and placed in a box whose bottom left corner is (0, 0). It does not depend on the
// window's resolution.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0; // after shrinking
    Vec2 size;          // what the lines take up
    int lineCount = 0;
    bool fits = true; // false when it overflows the box or a word had to be broken
};

// What a rich text shows as the text stands, tags and all: a player's words inside a line of ours that has colour.
std::string LiteralInRichText(std::string_view text);

// A side of the box that is 0 sets no limit; the text is then aligned around 0 on that axis.
TextLayout LayOutText(std::string_view utf8, const TextStyle& style, Vec2 box = {});

} // namespace flonk
