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

void RegisterItemTemplates() {
    RegisterItemKind<Item>("symbol", "symbol");
    RegisterItemKind<Item>("noitem", "noitem");
    RegisterItemKind<DroppableItem>("staritem");
    RegisterItemKind<RandomItem>("randomitem");

    RegisterItemKind<HzapItem>("hzap");
    RegisterItemKind<VzapItem>("vzap");
    RegisterItemKind<HVzapItem>("hvzap");
    RegisterItemKind<DzapItem>("dzap");
    RegisterItemKind<AzapItem>("azap");
    RegisterItemKind<TzapItem>("tzap");
    RegisterItemKind<SzapItem>("szap");

    RegisterItemKind<ZapSeqItem>("zapseq");
    RegisterItemKind<ZapGunItem>("zapgun");
    RegisterItemKind<ZapFillGunItem>("zapfillgun");
    RegisterItemKind<ZapBugItem>("zapbug");
    RegisterItemKind<ZapCarItem>("zapcar");
    RegisterItemKind<ZapGarageItem>("zapgarage");
    RegisterItemKind<TrackCarItem>("trackcar");
    RegisterItemKind<TrackCarFlagItem>("trackcarflag");
    RegisterItemKind<TrolleyItem>("trolley");
    RegisterItemKind<TrolleyStationItem>("trolleystation");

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

    RegisterItemKind<FactoryItem>("factoryitem");
    RegisterItemKind<MagnetItem>("magnetitem");

    RegisterItemKind<DiscItem>("discitem");
    RegisterItemKind<CrystalItem>("crystalitem");
    RegisterItemKind<ShellItem>("shellitem");
    RegisterItemKind<BlobItem>("blobitem");
    RegisterItemKind<TwingotItem>("twingotitem");
    RegisterItemKind<FeatherItem>("featheritem");
    RegisterItemKind<FestItem>("festitem");
    for (const char* theme : {"snowflake", "blossom", "seashell", "acorn"})
        Templates::Register<FestItem>(std::string("item.festitem.") + theme, std::string("events/") + theme);
    RegisterItemKind<RankleBoxItem>("ranklebox");

    RegisterItemKind<BundleItem>("bundleitem");
    RegisterItemKind<LockItem>("locktranslucent");
    RegisterItemKind<BreakdownBlockerItem>("breakdownblocker");
    RegisterItemKind<SlipStickBlockerItem>("slipstickblocker");
    RegisterItemKind<GhostBlockerItem>("ghostblocker");
    RegisterItemKind<SneakyBlockerItem>("sneakyblocker");

    // The invisible item that carries an empty grill along a shifter path belongs to no theme.
    Templates::Register<Item>("placeholderitem", "placeholderitem");
}

} // namespace flonk
