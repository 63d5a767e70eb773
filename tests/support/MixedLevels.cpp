/*
 * Builds two fixed levels from a picture and a legend each. The legend gives every special sign
 * its flavor and its settings as JSON, LevelFromPicture places the pieces, and Playable then
 * replaces the defaults that suit a still picture with ones that suit play. Row 8 is the first
 * line of each picture and row 0 the last, which matters wherever a legend entry names cells by
 * their coordinates. A sign in a picture that is neither standard nor in the legend makes
 * LevelFromPicture throw.
 */
#include "support/MixedLevels.h"

#include "engine/data/Json.h"
#include "items/vehicles/TrackCarItem.h"
#include "items/vehicles/TrolleyItem.h"
#include "support/LevelPicture.h"
#include "support/TestTracks.h"

namespace flonk {
namespace {

// Refilled from above and started full, with these goals.
LevelData Playable(const std::string& levelId, const BoardPicture& picture, const PictureLegend& legend,
                   std::vector<LevelGoalSpec> goals) {
    LevelData level = LevelFromPicture(picture, legend);
    level.levelId = levelId;
    // The "." cells of the picture have no item records of their own; this has them filled at the
    // start.
    level.precreateItems = true;
    // LevelFromPicture adds one emitter off the board just to keep the standard emitters away.
    // Without this line that record would stay, and nothing would refill the board from above.
    level.emitterSpecs.clear();
    level.initMoveCount = 25;
    // Replaces the score goal of 9,999,000, which is out of reach on purpose, with goals that can
    // be met.
    level.levelGoalSpecs = std::move(goals);
    return level;
}

} // namespace

LevelData WorkshopLevel() {
    // Six cells around a block two columns wide and three rows high. The last cell, (1, 1), lies
    // next to the first, (0, 1), so the loop can close. The "K" in the picture stands on (0, 1);
    // if either is moved, the other has to follow.
    const Track loop = TrackThrough({{0, 1}, {0, 2}, {0, 3}, {1, 3}, {1, 2}, {1, 1}});
    // Runs along the bottom row from column 2 to column 8 and then turns up to (8, 2). The "T" in
    // the picture stands on its first cell, (2, 0), and must stay on it.
    const Track rails = TrackThrough({{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {8, 1}, {8, 2}}, {4});
    // Neighbouring raw strings are joined into one JSON text, so a piece that is continued has to
    // end with its comma. The track car and the trolley go through ToJson instead, because their
    // settings contain a whole track. Signs start with a capital to keep clear of the lowercase
    // color signs: "C" is a car, while "b" is a plain blue item.
    const PictureLegend legend = {
        {"Q", {"zapseq", "", R"({"itemFlavorSeq":"hzap,vzap,azap","itemColorSeq":"","isRandomSeq":false})"}},
        {"Z",
         {"zapgun", "",
          R"({"triggerTop":true,"triggerBottom":true,"triggerLeft":false,"triggerRight":true,)"
          R"("cabooseRotation":"cw","pelletFlavor":"","pelletTopFlavor":"staritem","pelletBottomFlavor":"",)"
          R"("pelletLeftFlavor":"","pelletRightFlavor":""})"}},
        {"F1",
         {"zapfillgun", "",
          R"({"fillItemColors":"red,blue","stageCount":2,"triggerSide":"","pelletFlavor":"","activationSeq":1,)"
          R"("cabooseRotation":""})"}},
        {"F2",
         {"zapfillgun", "",
          R"({"fillItemColors":"green","stageCount":1,"triggerSide":"left","pelletFlavor":"","activationSeq":2,)"
          R"("cabooseRotation":"ccw"})"}},
        {"U", {"zapbug", "", R"({"bodyColor":"red","stageCount":2})"}},
        {"C", {"zapcar", "", R"({"bodyColor":"blue","moveDir":"right","stageCount":1})"}},
        {"X",
         {"zapgarage", "",
          R"({"doorTop":false,"doorBottom":false,"doorLeft":true,"doorRight":false,"cabooseRotation":"cw"})"}},
        {"K", {"trackcar", "", ToJson(TrackCarItemExtraSpec{loop, 2})}},
        {"T", {"trolley", "", ToJson(TrolleyItemExtraSpec{2, "red,blue", "", rails, {"green", "yellow"}})}},
    };
    // The car "C" at (1, 5) faces right, and the garage "X" at (8, 5) has its only door on the
    // left, so the two must share a row. Each goal asks for one piece, and the picture holds one
    // of each of these kinds.
    return Playable("workshop",
                    {". . . $ . . . . .", // the star drops from the top
                     "F1 . . . U . . . F2", "r- . r| . r+ . rx . r*", ". C . . . . . . X", ". . . . Z . . . .",
                     ". . . . . . . . .", ". . . . . . Q . .", "K . . r@ . S . . .", ". . T . . . . . ."},
                    legend, {{"zapcar", 1}, {"trackcar", 1}, {"trolley", 1}, {"staritem", 1}});
}

// Pieces stand on rows 8, 6, 4, 2 and 0, with a row of ordinary cells between them. Variants of
// one kind get numbered signs, such as "G1" and "G2", so that each can carry settings of its own.
LevelData OddmentsLevel() {
    const PictureLegend legend = {
        {"B1", {"cornerbomb"}},
        {"B2", {"sidebomb"}},
        {"B3", {"crossbomb", "", R"({"pelletFlavor":"blobitem"})"}},
        {"B4", {"diagbomb"}},
        {"C1", {"cornercombobomb"}},
        {"C2", {"sidecombobomb"}},
        {"C3", {"crosscombobomb"}},
        {"C4", {"diagcombobomb"}},
        {"L1", {"singlelinebomb", "", R"({"initOffset":90,"cabooseRotation":"cw90","pelletFlavor":""})"}},
        {"L2", {"singlespotbomb", "", R"({"initOffset":0,"cabooseRotation":"ccw45","pelletFlavor":""})"}},
        {"L3", {"doublelinebomb", "", R"({"dirDelta":90,"initOffset":0,"cabooseRotation":"cw90","pelletFlavor":""})"}},
        {"L4",
         {"doublespotbomb", "", R"({"dirDelta":180,"initOffset":45,"cabooseRotation":"random","pelletFlavor":""})"}},
        {"P", {"glitterpopper"}},
        {"W", {"firecrackerbomb"}},
        {"D", {"discitem"}},
        {"Y", {"factoryitem", "", R"({"stageCount":2,"pelletFlavor":"","baseDir":"up","cabooseRotation":"cw"})"}},
        {"M", {"magnetitem"}},
        {"N1",
         {"bundleitem", "",
          R"({"stageCount":2,"buckleLeft":false,"buckleTop":false,"buckleRight":true,"buckleBottom":false,)"
          R"("itemFlavor":"featheritem","itemColor":"","itemExtra":""})"}},
        {"N2",
         {"bundleitem", "",
          R"({"stageCount":1,"buckleLeft":true,"buckleTop":false,"buckleRight":false,"buckleBottom":false,)"
          R"("itemFlavor":"symbol","itemColor":"red","itemExtra":""})"}},
        {"Cr", {"crystalitem", "", R"({"stageCount":2})"}},
        {"Sh", {"shellitem"}},
        {"Bl", {"blobitem"}},
        {"Tw", {"twingotitem"}},
        {"Fe", {"featheritem"}},
        {"Rb", {"ranklebox", "", R"({"rankleFlavor":"crystalitem"})"}},
        {"Lk", {"locktranslucent", "", R"({"stageCount":2,"itemFlavor":"hzap","itemColor":"red","itemExtra":""})"}},
        {"Bd", {"breakdownblocker", "", R"({"stageCount":3})"}},
        {"Ss", {"slipstickblocker", "", R"({"stageCount":2})"}},
        {"G1", {"ghostblocker", "", R"({"stageCount":2,"floatFactor":2,"targetItemFlavor":"red","activationSeq":1})"}},
        {"G2", {"ghostblocker", "", R"({"stageCount":1,"floatFactor":1,"targetItemFlavor":"blue","activationSeq":2})"}},
        {"Sn",
         {"sneakyblocker", "",
          R"({"stageCount":3,"sneakFactor":2,"sneakTop":true,"sneakRight":true,"sneakBottom":false,"sneakLeft":true,)"
          R"("cabooseRotation":"cw"})"}},
    };
    // The goals match what the picture holds from the start: "N1" and "N2" are the two bundles,
    // "G1" and "G2" the two ghosts, and "Cr" the crystal. A piece that is taken out of the picture
    // may need its goal lowered.
    return Playable("oddments",
                    {"B1 B2 B3 B4 . C1 C2 C3 C4", ". . . . . . . . .", "L1 L2 L3 L4 . P . W D", ". . . . . . . . .",
                     "Y . . M . . N1 N2 .", ". . . . . . . . .", "Cr Sh Bl Tw Fe . Rb . Lk", ". . . . . . . . .",
                     "Bd Ss G1 G2 . Sn . . ."},
                    legend, {{"bundleitem", 2}, {"ghostblocker", 2}, {"crystalitem", 1}});
}

} // namespace flonk
