/*
 * Picks a sprite for a goal by trying a table of special flavors, then the playable colours, then
 * the item kinds, and stops at the first match.
 */
#include "screens/level/readouts/GoalPicture.h"

#include <map>

#include "hub/themes/ItemVocabulary.h"

namespace flonk {
namespace {

// Flavors with a fixed sprite of their own; a new one needs only a row here.
const std::map<std::string, std::string> picturesOfOtherGoals{{"zapspots", "board/zapped"},
                                                              {"zapglitter", "level/glitter"},
                                                              {"grillcascade", "board/grills/grill4"},
                                                              {"grillnocascade", "board/grills/lock4"},
                                                              {"grilltogglecascade", "board/grills/swivelClosed4"}};

} // namespace

GoalPicture::GoalPicture(const std::string& goalFlavor, float side) : ItemPicture(side) {
    if (const auto picture = picturesOfOtherGoals.find(goalFlavor); picture != picturesOfOtherGoals.end())
        SetSprite(Sprite(picture->second));
    else if (IsPlayableColor(goalFlavor))
        Show("symbol", goalFlavor);
    else if (FindItemKind(goalFlavor))
        Show(goalFlavor, "white");
    // Catches a flavor that matched nothing, and also a match that left no sprite, so the goal is
    // not blank.
    if (!GetSprite())
        SetSprite(Sprite("level/goal"));
}

} // namespace flonk
