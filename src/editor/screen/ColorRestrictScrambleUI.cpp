/*
 * Rebuilds a row of small pictures whenever it is given a level's color names and scramble flag:
 * one picture for each color of a restriction, then a shuffle mark, gold or faint.
 */
#include "editor/screen/ColorRestrictScrambleUI.h"

#include "kit/ItemPicture.h"
#include "kit/Ui.h"

namespace flonk {

// Fewer than three colours play as all six.
void ColorRestrictScrambleUI::SetColorRestrictScramble(const std::vector<std::string>& colorRestrictNames,
                                                       bool colorScramble) {
    constexpr float side = 24;
    // Six names are no restriction either, so with scrambling off they hide the row.
    const bool isRestricted = colorRestrictNames.size() >= 3 && colorRestrictNames.size() <= 5;
    SetActive(isRestricted || colorScramble);
    DestroyChildren();
    if (isRestricted)
        for (const std::string& color : colorRestrictNames)
            Add<ItemPicture>(color + "Image", side)->Show("symbol", color);
    Ui(this)
        .Picture(colorScramble ? "colorScrambleYesImage" : "colorScrambleNoImage", Icon("shuffle"), side)
        .Tint(colorScramble ? palette::gold : Color::White().WithAlpha(0.2f));
}

} // namespace flonk
