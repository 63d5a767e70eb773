/*
 * Puts a themed face on a CoinEventManager: the constructor hands over the specs, and the getters
 * read the texts, item template and emit injector off the current spec. Texts are served for a
 * pending event as well as an active one, while the template and the injector need an active one.
 */
#include "events/coins/FestManager.h"

#include "board/play/FestEmitInjector.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "hub/language/Localize.h"

namespace flonk {

void FestSpec::Fields(FieldVisitor& field) {
    CoinEventSpec::Fields(field);
    field("festDisplayName", festDisplayName);
    field("festItemDisplayName", festItemDisplayName);
    field("festItemDisplayNamePlural", festItemDisplayNamePlural);
    field("festItemTemplate", festItemTemplate);
}

FestManager::FestManager() : CoinEventManager("FestManager", LoadFestSpecListFromResources()) {}

void FestManager::InitActiveFest() {
    if (!IsFestActive())
        return Log("FestManager.InitActiveFest called when no fest active");
    InitActiveEvent();
}

std::string FestManager::GetFestDisplayName() const {
    return Fest() ? Localize(Fest()->festDisplayName) : "";
}

std::string FestManager::GetFestDisplayTitle() const {
    return Fest() ? Localize("it's the flOnk! " + Fest()->festDisplayName + "!") : "";
}

std::string FestManager::GetFestItemDisplayName(bool plural) const {
    if (!Fest())
        return "";
    return plural ? Fest()->festItemDisplayNamePlural : Fest()->festItemDisplayName;
}

const ObjectTemplate* FestManager::GetFestItemTemplate() const {
    // Fest() also yields a pending fest, so the stricter check keeps its items back until it
    // starts.
    return IsFestActive() ? Templates::Find(Fest()->festItemTemplate) : nullptr;
}

std::shared_ptr<EmitInjector> FestManager::GetNewEmitInjector() const {
    return IsFestActive() ? std::make_shared<FestEmitInjector>() : nullptr;
}

} // namespace flonk
