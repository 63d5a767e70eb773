#include "items/ItemTemplates.h"

#include "items/blockers/BreakdownBlockerItem.h"
#include "items/blockers/BundleItem.h"
#include "items/blockers/GhostBlockerItem.h"
#include "items/blockers/LockItem.h"
#include "items/blockers/SlipStickBlockerItem.h"
#include "items/blockers/SneakyBlockerItem.h"
#include "items/bombs/AimedBombs.h"
#include "items/bombs/ComboBombs.h"
#include "items/bombs/FirecrackerBombItem.h"
#include "items/bombs/GlitterPopperItem.h"
#include "items/bombs/PlainBombs.h"
#include "items/devices/ZapBugItem.h"
#include "items/devices/ZapFillGunItem.h"
#include "items/devices/ZapGunItem.h"
#include "items/devices/ZapSeqItem.h"
#include "items/machines/FactoryItem.h"
#include "items/machines/MagnetItem.h"
#include "items/pieces/BlobItem.h"
#include "items/pieces/CrystalItem.h"
#include "items/pieces/DiscItem.h"
#include "items/pieces/DroppableItem.h"
#include "items/pieces/FeatherItem.h"
#include "items/pieces/FestItem.h"
#include "items/pieces/RandomItem.h"
#include "items/pieces/RankleBoxItem.h"
#include "items/pieces/ShellItem.h"
#include "items/pieces/TwingotItem.h"
#include "items/vehicles/TrackCarFlagItem.h"
#include "items/vehicles/TrackCarItem.h"
#include "items/vehicles/TrolleyItem.h"
#include "items/vehicles/TrolleyStationItem.h"
#include "items/vehicles/ZapCarItem.h"
#include "items/vehicles/ZapGarageItem.h"
#include "items/zap/AzapItem.h"
#include "items/zap/DzapItem.h"
#include "items/zap/HVzapItem.h"
#include "items/zap/StraightZapItem.h"
#include "items/zap/SzapItem.h"
#include "items/zap/TzapItem.h"

namespace flonk {

// Which class makes each kind, the places that it stays out of, and its traits. Beside each family stands how the
// look-ahead treats it, which a new kind of that family shares.
void RegisterItemTemplates() {
    // The plain item fills every board, and a level asks for its colours; it is drawn in its colour alone.
    RegisterItemKind<Item>(
        "symbol",
        {.omits = kindOmits::icon | kindOmits::goal | kindOmits::soak | kindOmits::mixed | kindOmits::feature,
         .hasColor = true},
        "symbol");
    // An empty cell's stand-in, which nobody places.
    RegisterItemKind<Item>(
        "noitem", {.omits = kindOmits::name | kindOmits::editor | kindOmits::soak | kindOmits::mixed}, "noitem");
    RegisterItemKind<DroppableItem>("staritem");

    // The look-ahead fires each zap's own pattern. The zaps, the staged blocker and the staged lock are in the editor
    // from the start. Their order here is the order of the editor's lists of zaps, and of the coloured kinds.
    constexpr KindTraits fromTheStart{.omits = kindOmits::feature};
    constexpr KindTraits colored{.omits = kindOmits::feature, .hasColor = true};
    RegisterItemKind<TzapItem>("tzap", colored);
    RegisterItemKind<HzapItem>("hzap", colored);
    RegisterItemKind<VzapItem>("vzap", colored);
    RegisterItemKind<AzapItem>("azap", colored);
    RegisterItemKind<HVzapItem>("hvzap", colored);
    RegisterItemKind<DzapItem>("dzap", colored);
    // It is made white, and takes the colour of what it combines with.
    RegisterItemKind<SzapItem>("szap", fromTheStart);

    // It stands for a kind of the pickers' "random" colour, and is that kind by the time anyone plays it.
    RegisterItemKind<RandomItem>("randomitem",
                                 {.omits = kindOmits::goal | kindOmits::editor | kindOmits::mixed, .hasColor = true});

    // The look-ahead fires guns and drives cars in SimDevices.cpp, and fires a sequencer in SimZaps.cpp.
    RegisterItemKind<ZapSeqItem>("zapseq");
    RegisterItemKind<ZapGunItem>("zapgun");
    RegisterItemKind<ZapFillGunItem>("zapfillgun");
    RegisterItemKind<ZapBugItem>("zapbug");
    RegisterItemKind<ZapCarItem>("zapcar");
    RegisterItemKind<ZapGarageItem>("zapgarage");
    RegisterItemKind<TrackCarItem>("trackcar");
    // The flag is laid by its track car, and drawn on its track.
    RegisterItemKind<TrackCarFlagItem>("trackcarflag", {.omits = kindOmits::name | kindOmits::icon | kindOmits::editor |
                                                                 kindOmits::soak | kindOmits::mixed});
    RegisterItemKind<TrolleyItem>("trolley");
    // A trolley lays its own stations along its line.
    RegisterItemKind<TrolleyStationItem>("trolleystation",
                                         {.omits = kindOmits::goal | kindOmits::soak | kindOmits::mixed});

    // The look-ahead sets off a pellet bomb by its class, and a glitter popper by a rule of its own (SimListeners.cpp).
    RegisterItemKind<CornerBombItem>("cornerbomb");
    RegisterItemKind<SideBombItem>("sidebomb");
    RegisterItemKind<CrossBombItem>("crossbomb");
    RegisterItemKind<DiagBombItem>("diagbomb");
    RegisterItemKind<CornerComboBombItem>("cornercombobomb");
    RegisterItemKind<SideComboBombItem>("sidecombobomb");
    RegisterItemKind<CrossComboBombItem>("crosscombobomb");
    RegisterItemKind<DiagComboBombItem>("diagcombobomb");
    RegisterItemKind<SingleLineBombItem>("singlelinebomb");
    RegisterItemKind<SingleSpotBombItem>("singlespotbomb");
    RegisterItemKind<DoubleLineBombItem>("doublelinebomb");
    RegisterItemKind<DoubleSpotBombItem>("doublespotbomb");
    RegisterItemKind<FirecrackerBombItem>("firecrackerbomb");
    RegisterItemKind<GlitterPopperItem>("glitterpopper");

    // The look-ahead fires a factory by its class (SimListeners.cpp); a magnet needs nothing there.
    RegisterItemKind<FactoryItem>("factoryitem");
    RegisterItemKind<MagnetItem>("magnetitem");

    // The look-ahead fires a disc (SimZaps.cpp); by their classes it checks a twingot's colours and zaps every other
    // piece that a match beside it zaps (SimListeners.cpp), so a new such piece needs no rule.
    RegisterItemKind<DiscItem>("discitem");
    RegisterItemKind<CrystalItem>("crystalitem");
    RegisterItemKind<ShellItem>("shellitem");
    RegisterItemKind<BlobItem>("blobitem");
    RegisterItemKind<TwingotItem>("twingotitem");
    RegisterItemKind<FeatherItem>("featheritem");
    // The running fest gives its item's template and name.
    RegisterItemKind<FestItem>("festitem", {.omits = kindOmits::themes | kindOmits::name | kindOmits::editor |
                                                     kindOmits::soak | kindOmits::mixed});
    for (const char* theme : FestItem::themes)
        Templates::Register<FestItem>(std::string("item.festitem.") + theme, std::string("events/") + theme);
    RegisterItemKind<RankleBoxItem>("ranklebox");

    // The look-ahead takes a blocker's layers and picks a lock by their classes (SimListeners.cpp), and wakes a ghost
    // when its target is zapped (SimZaps.cpp). A new blocker needs no rule.
    RegisterItemKind<BundleItem>("bundleitem");
    RegisterItemKind<LockItem>("locktranslucent", fromTheStart);
    RegisterItemKind<BreakdownBlockerItem>("breakdownblocker", fromTheStart);
    RegisterItemKind<SlipStickBlockerItem>("slipstickblocker");
    RegisterItemKind<GhostBlockerItem>("ghostblocker");
    RegisterItemKind<SneakyBlockerItem>("sneakyblocker");

    // What firecrackers and glitter poppers fire is only a picture.
    RecordItemKind("firecrackerpellet", {.omits = kindOmits::pellet});
    RecordItemKind("glitterpellet", {.omits = kindOmits::pellet});

    // The invisible item that carries an empty grill along a shifter path belongs to no theme.
    Templates::Register<Item>("placeholderitem", "placeholderitem");
}

} // namespace flonk
