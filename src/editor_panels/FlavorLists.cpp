#include "editor_panels/FlavorLists.h"

#include "editor/config/EditorFeatures.h"
#include "hub/themes/KindTraits.h"

namespace flonk::flavorLists {
namespace {

enum Use : unsigned {
    plain = 1 << 0,   // stands on a spot, and has no panel of its own
    falls = 1 << 1,   // comes out of drops and guns, and may lie under a grill
    made = 1 << 2,    // comes out of factories, and feeds ghosts
    trail = 1 << 3,   // is left behind by trolleys
    disc = 1 << 4,    // is carried by discs
    bomb = 1 << 5,    // is carried by bombs
    aimed = 1 << 6,   // is fired by line and spot bombs
    locked = 1 << 7,  // may lie under a lockgrill
    wrapped = 1 << 8, // goes into bundles, locks and spawn spots, as all of them do
    loose = falls | made | trail,
};

struct Kind {
    const char* flavor;
    unsigned uses;
};

// The kinds that the pickers offer, in the order in which a player unlocks them.
constexpr Kind kinds[] = {
    {"diagbomb", plain | loose | disc},
    {"zapgun", 0},
    {"staritem", plain | loose},
    {"blobitem", plain | loose | disc | bomb | aimed},
    {"sidebomb", plain | loose | disc},
    {"featheritem", plain | loose | disc | bomb | aimed},
    {"shellitem", plain | loose | disc | bomb | aimed | locked},
    {"ranklebox", plain | loose | disc | bomb | aimed},
    {"magnetitem", plain},
    {"discitem", plain | loose | bomb | aimed | locked},
    {"zapfillgun", 0},
    {"zapcar", 0},
    {"cornerbomb", plain | loose | disc},
    {"crossbomb", plain | loose | disc},
    {"sneakyblocker", made},
    {"diagcombobomb", plain | loose},
    {"sidecombobomb", plain | loose},
    {"cornercombobomb", plain | loose},
    {"crosscombobomb", plain | loose},
    {"factoryitem", 0},
    {"crystalitem", plain | loose | disc | bomb | aimed | locked},
    {"doublelinebomb", loose | disc},
    {"doublespotbomb", loose | disc},
    {"singlelinebomb", loose | disc},
    {"singlespotbomb", loose | disc},
    {"twingotitem", plain | loose | disc | bomb | aimed},
    {"slipstickblocker", plain | loose | disc | bomb},
    {"zapgarage", 0},
    {"glitterpopper", plain | loose | disc | bomb | aimed},
    {"ghostblocker", 0},
    {"zapbug", falls | made | disc | bomb},
    {"firecrackerbomb", plain | loose | disc},
};

Flavors List(Flavors flavors, Use use) {
    for (const Kind& kind : kinds)
        if ((kind.uses | wrapped) & use)
            flavors.push_back(kind.flavor);
    return editorFeatures::Offered(std::move(flavors));
}

// Every zap item of a colour goes wherever the plain piece goes, in the order of their registration.
Flavors AroundZaps(Flavors before, const Flavors& after = {}) {
    const Flavors zaps = ColoredZapItems();
    before.insert(before.end(), zaps.begin(), zaps.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

} // namespace

Flavors PlainItems() {
    return List(AroundZaps({"symbol"}, {"szap"}), plain);
}

Flavors WrappedItems() {
    return List(AroundZaps({"symbol"}, {"szap", "breakdownblocker"}), wrapped);
}

Flavors UnderGrill(const std::string& spotFlavor) {
    return spotFlavor == "grillnocascade" ? List(AroundZaps({"symbol"}), locked)
                                          : List(AroundZaps({"", "symbol"}, {"szap"}), falls);
}

Flavors DroppedItems() {
    return List(AroundZaps({}, {"szap"}), falls);
}

Flavors SpawnedItems() {
    return List(AroundZaps({}, {"szap", "breakdownblocker"}), wrapped);
}

Flavors BombPellets() {
    return List({""}, bomb);
}

Flavors AimedBombPellets() {
    return List({""}, aimed);
}

Flavors DiscPellets() {
    return List({""}, disc);
}

Flavors GunPellets() {
    return List({""}, falls);
}

Flavors TrolleyPellets() {
    return List({""}, trail);
}

Flavors FactoryPellets() {
    return List({"", "breakdownblocker"}, made);
}

Flavors GhostTargets() {
    return List({"symbol", "breakdownblocker"}, made);
}

} // namespace flonk::flavorLists
