// The pieces that catch zapped items, and which of them gets each one.
#include "board/BoardPlayState.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "items/blockers/GhostBlockerItem.h"
#include "items/devices/ZapFillGunItem.h"
#include "items/vehicles/TrolleyItem.h"
#include "items/vehicles/TrolleyStationItem.h"

namespace flonk {
namespace {

int CountChargeables(const RegistryState& registries) {
    return registries.masterGhostBlockerList.Size() + registries.masterTrolleyList.Size() +
           registries.masterZapFillGunList.Size();
}

} // namespace

// The piece joins the list before the listener check, which has to count it: the first piece of
// any kind brings the total to 1.
void Board::RegisterChargeable(ChargeList& list, Ref<Item> piece) {
    list.Add(piece.As<Chargeable>());
    AddChargeZapListener();
}

// The removal likewise comes before the check, so that the last piece to leave brings the total to
// 0. An empty list returns early and leaves the listener as it is.
void Board::UnregisterChargeable(ChargeList& list, Ref<Item> piece, std::string_view kindName) {
    if (list.Size() == 0)
        return Log("Board.Unregister{} called with null/empty list", kindName);
    list.Remove(piece.As<Chargeable>());
    RemoveChargeZapListener();
}

// The board listens to its own zaps for as long as anyone can be charged: from the first chargeable piece that
// registers until the last one has gone.
void Board::AddChargeZapListener() {
    // The total runs over all three kinds, which share the one listener. A ghost blocker that
    // registers first makes it 1 and adds the listener; a gun after it makes it 2 and adds
    // nothing.
    if (CountChargeables(state->registries) == 1)
        AddZapListener({this, &Board::ChargeZapCallback});
}

void Board::RemoveChargeZapListener() {
    if (CountChargeables(state->registries) == 0)
        RemoveZapListener({this, &Board::ChargeZapCallback});
}

// A kind's chance to be asked first is its share of the chargeable pieces.
void Board::ChargeZapCallback(Ref<Item> item, VoidDelegate doneCallback) {
    const RegistryState& registries = state->registries;
    if (CountChargeables(registries) == 0) {
        Log("Board.ChargeZapCallback called with no listeners");
        return doneCallback();
    }
    using Charge = bool (Board::*)(Ref<Item>, VoidDelegate);
    std::array<Charge, 3> kinds{&Board::ChargeGhostBlocker, &Board::ChargeTrolley, &Board::ChargeZapFillGun};
    const int ghostBlockers = registries.masterGhostBlockerList.Size();
    const int trolleys = registries.masterTrolleyList.Size();
    // With 2 ghost blockers, 1 trolley and 3 guns the draw runs from 0 to 5: 0 and 1 pick the
    // ghost blockers, 2 the trolley, and 3 to 5 the guns.
    const int draw = Random::Int(0, CountChargeables(registries));
    const int first = draw < ghostBlockers ? 0 : draw < ghostBlockers + trolleys ? 1 : 2;
    // The other kinds stay on as fallbacks: if the trolleys come first, the guns are next and the
    // ghost blockers last.
    std::ranges::rotate(kinds, kinds.begin() + first);
    // Stops at the first kind that takes the item, which then also has charge of doneCallback. If
    // all refuse, it is called here, so that the zap is not left waiting.
    if (std::ranges::none_of(kinds, [&](Charge charge) { return (this->*charge)(item, doneCallback); }))
        doneCallback();
}

// True means that a piece of this kind took the item, which ends the search in ChargeZapCallback.
bool Board::ChargeGhostBlocker(Ref<Item> item, VoidDelegate doneCallback) {
    return state->registries.masterGhostBlockerList.Offer(item, doneCallback);
}

bool Board::ChargeTrolley(Ref<Item> item, VoidDelegate doneCallback) {
    return state->registries.masterTrolleyList.Offer(item, doneCallback);
}

bool Board::ChargeZapFillGun(Ref<Item> item, VoidDelegate doneCallback) {
    return state->registries.masterZapFillGunList.Offer(item, doneCallback);
}

void Board::RegisterGhostBlocker(Ref<GhostBlockerItem> ghostBlocker) {
    RegisterChargeable(state->registries.masterGhostBlockerList, ghostBlocker);
}

void Board::UnregisterGhostBlocker(Ref<GhostBlockerItem> ghostBlocker) {
    UnregisterChargeable(state->registries.masterGhostBlockerList, ghostBlocker, "GhostBlocker");
}

bool Board::IsGhostBlockerActive(const GhostBlockerItem& ghostBlocker) const {
    return state->registries.masterGhostBlockerList.IsActive(ghostBlocker);
}

std::vector<Ref<GhostBlockerItem>> Board::GetActiveGhostBlockerList() const {
    return state->registries.masterGhostBlockerList.GetActive<GhostBlockerItem>();
}

void Board::RegisterZapFillGun(Ref<ZapFillGunItem> gun) {
    RegisterChargeable(state->registries.masterZapFillGunList, gun);
}

void Board::UnregisterZapFillGun(Ref<ZapFillGunItem> gun) {
    UnregisterChargeable(state->registries.masterZapFillGunList, gun, "ZapFillGun");
}

bool Board::IsZapFillGunActive(const ZapFillGunItem& gun) const {
    return state->registries.masterZapFillGunList.IsActive(gun);
}

std::vector<Ref<ZapFillGunItem>> Board::GetActiveZapFillGunList() const {
    return state->registries.masterZapFillGunList.GetActive<ZapFillGunItem>();
}

// Pieces of a kind avoid competing for one colour, as long as that leaves a choice.
std::string Board::GetRandomChargingColor(Ref<Item> targetItem) const {
    Colors colors = GetItemColors();
    // A station avoids the fill colours of the stations that active trolleys are working on. Any
    // other piece avoids the next bar colour of each active gun.
    if (targetItem->flavor == "trolleystation") {
        for (const Ref<TrolleyItem>& trolley : state->registries.masterTrolleyList.GetActive<TrolleyItem>())
            if (const Ref<TrolleyStationItem> station = trolley->GetActiveStation())
                for (const std::string& wanted : station->GetFillItemColors())
                    std::erase(colors, wanted);
    } else {
        for (const Ref<ZapFillGunItem>& gun : GetActiveZapFillGunList())
            std::erase(colors, gun->GetNextFillBarColor());
    }
    // Of four colours with two struck out, one of the remaining two is drawn. With three struck
    // out the last one would leave no choice, so GetRandomItemColor decides without regard to what
    // was struck out.
    return colors.size() >= 2 ? Random::Pick(colors) : GetRandomItemColor();
}

} // namespace flonk
