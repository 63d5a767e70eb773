/*
 * Keeps a fixed table that ties an item flavour to the theme keys of its template and picture and
 * to its English name, and answers lookups in it. Code that wants the whole vocabulary walks the
 * span from ItemKinds in table order, while code with one flavour in hand asks FindItemKind for
 * its row. The table is a compile-time constant made of string literals, so spans, row pointers
 * and views taken from it stay valid for the whole run. Playable colours are a separate list in
 * the header, which IsPlayableColor searches without touching the table.
 */
#include "hub/themes/ItemVocabulary.h"

#include <algorithm>

namespace flonk {

namespace {

// The vocabulary: flavours, theme keys and names. The theme files give their keys in this order: keep it.
constexpr ItemKind itemKinds[] = {
    {"symbol", "itemTemplate", "itemFlavorSymbolSprite", "item"},
    {"hzap", "itemHzapTemplate", "itemFlavorHzapSprite", "row zap"},
    {"vzap", "itemVzapTemplate", "itemFlavorVzapSprite", "column zap"},
    {"azap", "itemAzapTemplate", "itemFlavorAzapSprite", "area zap"},
    {"tzap", "itemTzapTemplate", "itemFlavorTzapSprite", "target zap"},
    {"szap", "itemSzapTemplate", "itemFlavorSzapSprite", "color zap"},
    {"hvzap", "itemHVzapTemplate", "itemFlavorHVzapSprite", "cross zap"},
    {"dzap", "itemDzapTemplate", "itemFlavorDzapSprite", "diagonal zap"},
    {"noitem", "noItemTemplate", "itemFlavorNoItemSprite", ""},
    {"randomitem", "randomItemTemplate", "itemFlavorRandomItemSprite", "random item"},
    {"blobitem", "blobItemTemplate", "itemFlavorBlobItemSprite", "blob"},
    {"breakdownblocker", "blockerBreakdownTemplate", "itemFlavorBlockerBreakdownSprite", "staged blocker"},
    {"ghostblocker", "blockerGhostTemplate", "itemFlavorBlockerGhostSprite", "ghost blocker"},
    {"slipstickblocker", "blockerSlipStickTemplate", "itemFlavorBlockerSlipStickSprite", "slip-stick blocker"},
    {"sneakyblocker", "blockerSneakyTemplate", "itemFlavorBlockerSneakySprite", "sneaky blocker"},
    {"cornerbomb", "bombCornerTemplate", "itemFlavorBombCornerSprite", "corner bomb"},
    {"crossbomb", "bombCrossTemplate", "itemFlavorBombCrossSprite", "cross bomb"},
    {"diagbomb", "bombDiagTemplate", "itemFlavorBombDiagSprite", "diag bomb"},
    {"firecrackerbomb", "bombFirecrackerTemplate", "itemFlavorBombFirecrackerSprite", "firecracker bomb"},
    {"doublelinebomb", "bombLineDoubleTemplate", "itemFlavorBombLineDoubleSprite", "double line bomb"},
    {"singlelinebomb", "bombLineSingleTemplate", "itemFlavorBombLineSingleSprite", "single line bomb"},
    {"sidebomb", "bombSideTemplate", "itemFlavorBombSideSprite", "side bomb"},
    {"doublespotbomb", "bombSpotDoubleTemplate", "itemFlavorBombSpotDoubleSprite", "double spot bomb"},
    {"singlespotbomb", "bombSpotSingleTemplate", "itemFlavorBombSpotSingleSprite", "single spot bomb"},
    {"bundleitem", "bundleItemTemplate", "itemFlavorBundleItemSprite", "bundle"},
    {"cornercombobomb", "comboBombCornerTemplate", "itemFlavorComboBombCornerSprite", "corner combo bomb"},
    {"crosscombobomb", "comboBombCrossTemplate", "itemFlavorComboBombCrossSprite", "cross combo bomb"},
    {"diagcombobomb", "comboBombDiagTemplate", "itemFlavorComboBombDiagSprite", "diag combo bomb"},
    {"sidecombobomb", "comboBombSideTemplate", "itemFlavorComboBombSideSprite", "side combo bomb"},
    {"crystalitem", "crystalItemTemplate", "itemFlavorCrystalItemSprite", "crystal"},
    {"discitem", "discItemTemplate", "itemFlavorDiscItemSprite", "disc"},
    {"factoryitem", "factoryItemTemplate", "itemFlavorFactoryItemSprite", "factory", "factories"},
    {"featheritem", "featherItemTemplate", "itemFlavorFeatherItemSprite", "feather"},
    {"firecrackerpellet", "", "itemFlavorFirecrackerPelletSprite", ""},
    {"glitterpellet", "", "itemFlavorGlitterPelletSprite", ""},
    {"glitterpopper", "glitterPopperTemplate", "itemFlavorGlitterPopperSprite", "glitter popper"},
    {"locktranslucent", "lockTranslucentTemplate", "itemFlavorLockTranslucentSprite", "staged lock"},
    {"magnetitem", "magnetItemTemplate", "itemFlavorMagnetItemSprite", "magnet"},
    {"ranklebox", "rankleBoxTemplate", "itemFlavorRankleBoxSprite", "rankle box", "rankle boxes"},
    {"shellitem", "shellItemTemplate", "itemFlavorShellItemSprite", "shell"},
    {"staritem", "starItemTemplate", "itemFlavorStarItemSprite", "star"},
    {"trackcar", "trackCarTemplate", "itemFlavorTrackCarSprite", "track car"},
    {"trackcarflag", "trackCarFlagTemplate", "", ""},
    {"trolley", "trolleyTemplate", "itemFlavorTrolleySprite", "zap trolley"},
    {"trolleystation", "trolleyStationTemplate", "itemFlavorTrolleyStationSprite", "zap trolley station"},
    {"twingotitem", "twingotItemTemplate", "itemFlavorTwingotItemSprite", "twingot"},
    {"zapbug", "zapBugTemplate", "itemFlavorZapBugSprite", "zap bug"},
    {"zapcar", "zapCarTemplate", "itemFlavorZapCarSprite", "zap car"},
    {"zapfillgun", "zapFillGunTemplate", "itemFlavorZapFillGunSprite", "phazap gun"},
    {"zapgarage", "zapGarageTemplate", "itemFlavorZapGarageSprite", "zap car garage"},
    {"zapgun", "zapGunTemplate", "itemFlavorZapGunSprite", "zap gun"},
    {"zapseq", "zapSeqTemplate", "itemFlavorZapSeqSprite", "zap sequencer"},
};

} // namespace

// The comparison is exact and case-sensitive: "red" passes, while "Red", an empty name and the
// display-only "white" do not. Adding a colour to playableColors is enough to make it pass here.
bool IsPlayableColor(std::string_view name) {
    return std::ranges::find(playableColors, name) != playableColors.end();
}

// The span views the table itself and copies nothing, so callers see the rows in the order written
// above. A row written with four strings has an empty irregularPlural, and some rows also lack a
// template key, a sprite key or a name, so test a field for emptiness before using it.
std::span<const ItemKind> ItemKinds() {
    return itemKinds;
}

// Gives the row for a flavour, or null when the table has none, so callers must test the result.
// For "factoryitem" it gives the row whose name is "factory" and whose irregular plural is
// "factories".
const ItemKind* FindItemKind(std::string_view flavor) {
    // The projection compares the flavour column alone. "hzap" finds the row zap, but its display
    // name "row zap" or its key "itemHzapTemplate" finds nothing.
    const auto found = std::ranges::find(itemKinds, flavor, &ItemKind::flavor);
    // On a plain array the search yields a pointer, so a hit can be returned as it is. A miss
    // yields the end pointer, which must not be dereferenced and is turned into null here.
    return found == std::end(itemKinds) ? nullptr : found;
}

} // namespace flonk
