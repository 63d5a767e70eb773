#include "events/coins/FestManager.h"

#include "board/play/FestEmitInjector.h"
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

FestManager::FestManager() : CoinEventManager("FestManager", LoadSpecListFromResources<FestSpec>("FestSpecs")) {}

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
    return IsEventActive() ? Templates::Find(Fest()->festItemTemplate) : nullptr;
}

std::shared_ptr<EmitInjector> FestManager::GetNewEmitInjector() const {
    return IsEventActive() ? std::make_shared<FestEmitInjector>() : nullptr;
}

} // namespace flonk
