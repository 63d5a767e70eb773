/*
 * Sorts the way a level ended into groups of English titles, for a caller to pick from and
 * localise. VictoryTitles and DefeatTitles try their special cases in order, the first match wins,
 * and the standard list is what remains. The returned spans point at constant arrays that live as
 * long as the program.
 */
#include "screens/level/endings/EndingTitles.h"

#include "hub/player/LevelTrySpec.h"

namespace flonk {
namespace {

constexpr const char* standardVictoryTitleList[] = {"the thrill of victory!", "victory is yours!", "sweet victory!",
                                                    "victory — happy face!", "you won!"};
constexpr const char* improbableVictoryTitleList[] = {"unexpected victory!", "victory pulled from the jaws of defeat!",
                                                      "epic win!"};
constexpr const char* narrowVictoryTitleList[] = {"supersweet victory!", "victory by the skin of your teeth!",
                                                  "well played!"};
constexpr const char* massiveVictoryTitleList[] = {"massive victory!", "total victorious domination!",
                                                   "you knocked that level out of the park!", "awesome victory!"};
constexpr const char* firstTryVictoryTitleList[] = {"victory on your first try!", "first shot: victory!",
                                                    "big success!"};

constexpr const char* standardDefeatTitleList[] = {"the agony of defeat", "you lost", "defeat — sad face", "rats!"};
constexpr const char* narrowDefeatTitleList[] = {"you almost had that one!", "so close!"};
constexpr const char* ignominiousDefeatTitleList[] = {"epic fail!", "disaster!",           "ouch",         "oops",
                                                      "oof",        "that didn't go well", "bitter defeat"};

} // namespace

TitleList StandardVictoryTitles() {
    return standardVictoryTitleList;
}

TitleList VictoryTitles(const LevelTrySpec& levelTry, unsigned tryCount, bool isVersusLevel) {
    // Tested first, since such a win with 0 moves left and no rescue would otherwise pass as a
    // narrow one.
    if (levelTry.victoryAfterNoMovesLeft)
        return improbableVictoryTitleList;
    // A win with 2 moves left after a rescue fails this test and the two below, and gets a
    // standard title.
    if (levelTry.leftoverMoveCount <= 2 && levelTry.rescueCount == 0)
        return narrowVictoryTitleList;
    // This outranks a first try: 12 moves left on try 1 is massive, but on a versus level it falls
    // through to the first-try titles.
    if (levelTry.leftoverMoveCount >= 10 && !isVersusLevel)
        return massiveVictoryTitleList;
    if (tryCount == 1 && levelTry.rescueCount == 0)
        return firstTryVictoryTitleList;
    return standardVictoryTitleList;
}

TitleList StandardDefeatTitles() {
    return standardDefeatTitleList;
}

TitleList DefeatTitles(const Shortfall& shortfall) {
    // Both limits must hold: 4 items left of 100 is 0.04 and narrow, while 4 left of 50 is 0.08
    // and standard.
    if (shortfall.itemCount <= 4 && shortfall.meanFraction < 0.05f)
        return narrowDefeatTitleList;
    // An itemCount of 0 here means that only points were missed, so the fraction alone decides.
    // With 10 items left even a fraction of 0.5 stays standard.
    if ((shortfall.itemCount == 0 || shortfall.itemCount >= 16) && shortfall.meanFraction > 0.25f)
        return ignominiousDefeatTitleList;
    return standardDefeatTitleList;
}

} // namespace flonk
