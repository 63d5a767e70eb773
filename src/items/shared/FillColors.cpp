/*
 * Turns a settings text into a list of exactly six colours and back, and dresses an icon for one
 * of them, with a themed sprite if there is one and a plain tint if not.
 */
#include "items/shared/FillColors.h"

#include "board/Board.h"
#include "engine/data/Text.h"
#include "engine/draw/SpriteRenderer.h"
#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"

namespace flonk {

FillColors ParseFillColors(const std::string& text, const Board& board, const std::string& fallback) {
    const bool isEditing = board.IsEditModeActive();
    const Board::Colors& allowed = isEditing ? Board::GetBaseItemColors() : board.GetItemColors();
    std::vector<std::string> entries = Text::Split(text, ',');
    // Cut before the filter, so a seventh entry never steps in for one that is dropped.
    entries.resize(fillColorCount);

    FillColors colors;
    for (const std::string& entry : entries) {
        const std::string color = isEditing ? entry : board.GetColorScrambleMapping(entry);
        if (color == "random" || std::ranges::count(allowed, color) > 0)
            colors.push_back(color);
    }
    // If both are allowed, "red,blue" becomes red and five times blue.
    const std::string filler = colors.empty() ? fallback : colors.back();
    colors.resize(fillColorCount, filler);
    return colors;
}

std::string JoinFillColors(const FillColors& colors) {
    // One name is enough, since parsing repeats the last colour up to six. The check for an empty
    // list protects front().
    const bool areAllTheSame = !colors.empty() && std::ranges::count(colors, colors.front()) == std::ssize(colors);
    return areAllTheSame ? colors.front() : Text::Join(colors, ",");
}

Color ShowFillColor(SpriteRenderer& icon, const std::string& color) {
    const ItemThemeManager& theme = GameManager::GetItemThemeManager();
    const Sprite sprite = color == "random" ? theme.GetActiveThemeItemSmallFlavorSprite("randomitem")
                                            : theme.GetActiveThemeItemSmallColorSprite(color);
    // A themed sprite brings its own colours and stays white. Without one the icon keeps the
    // sprite it had and takes the tint.
    if (sprite)
        icon.sprite = sprite;
    icon.color = sprite ? Color::White() : ItemThemeManager::GetColorClassFromString(color);
    return icon.color;
}

Color DimmedFillTint(Color tint) {
    return tint * Color::Gray(0.66f);
}

} // namespace flonk
