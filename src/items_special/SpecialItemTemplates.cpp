/*
 * Makes the special item classes known by name, so that an item can be built from a string rather
 * than from its C++ type. The calls run in groups of bombs, machines, pieces and blockers, and
 * pair a class with the text it goes by. That text is an ordinary string, so the compiler can't
 * notice when a spelling here differs from one used elsewhere. Only the festive piece is entered
 * under further names, one for each event theme.
 */
#include "items_special/SpecialItemTemplates.h"

#include "items/ItemTemplates.h"
#include "items_special/blockers/BreakdownBlockerItem.h"
#include "items_special/blockers/BundleItem.h"
#include "items_special/blockers/GhostBlockerItem.h"
#include "items_special/blockers/LockItem.h"
#include "items_special/blockers/SlipStickBlockerItem.h"
#include "items_special/blockers/SneakyBlockerItem.h"
#include "items_special/bombs/AimedBombs.h"
#include "items_special/bombs/ComboBombs.h"
#include "items_special/bombs/FirecrackerBombItem.h"
#include "items_special/bombs/GlitterPopperItem.h"
#include "items_special/bombs/PlainBombs.h"
#include "items_special/machines/FactoryItem.h"
#include "items_special/machines/MagnetItem.h"
#include "items_special/pieces/BlobItem.h"
#include "items_special/pieces/CrystalItem.h"
#include "items_special/pieces/DiscItem.h"
#include "items_special/pieces/FeatherItem.h"
#include "items_special/pieces/FestItem.h"
#include "items_special/pieces/RankleBoxItem.h"
#include "items_special/pieces/ShellItem.h"
#include "items_special/pieces/TwingotItem.h"

namespace flonk {

void RegisterSpecialItemTemplates() {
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
    // The themed variants share one class and differ in the sprite path handed to its constructor:
    // "acorn" gives the template "item.festitem.acorn" with the sprite "events/acorn". Their
    // flavour stays "festitem", since the constructor passes that on whatever the sprite. A new
    // theme needs a word in this list and a sprite of the same name under events.
    for (const char* theme : {"snowflake", "blossom", "seashell", "acorn"})
        Templates::Register<FestItem>(std::string("item.festitem.") + theme, std::string("events/") + theme);
    RegisterItemKind<RankleBoxItem>("ranklebox");

    RegisterItemKind<BundleItem>("bundleitem");
    // The name differs from the class here, so a search for "lockitem" won't lead to this line.
    RegisterItemKind<LockItem>("locktranslucent");
    RegisterItemKind<BreakdownBlockerItem>("breakdownblocker");
    RegisterItemKind<SlipStickBlockerItem>("slipstickblocker");
    RegisterItemKind<GhostBlockerItem>("ghostblocker");
    RegisterItemKind<SneakyBlockerItem>("sneakyblocker");
}

} // namespace flonk
