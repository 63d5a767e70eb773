#include "items/ItemTemplates.h"

#include "items/base/DroppableItem.h"
#include "items/base/RandomItem.h"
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

    // The invisible item that carries an empty grill along a shifter path belongs to no theme.
    Templates::Register<Item>("placeholderitem", "placeholderitem");
}

} // namespace flonk
