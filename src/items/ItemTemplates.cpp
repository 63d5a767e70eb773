#include "items/ItemTemplates.h"

#include "items/base/DroppableItem.h"
#include "items/base/RandomItem.h"
#include "items/devices/ZapBugItem.h"
#include "items/devices/ZapFillGunItem.h"
#include "items/devices/ZapGunItem.h"
#include "items/devices/ZapSeqItem.h"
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

    // The invisible item that carries an empty grill along a shifter path belongs to no theme.
    Templates::Register<Item>("placeholderitem", "placeholderitem");
}

} // namespace flonk
