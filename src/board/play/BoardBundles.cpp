// Bundles, and the groups that their buckles make.
#include "board/BoardPlayState.h"
#include "engine/base/FanOut.h"
#include "engine/base/Log.h"
#include "items/blockers/BundleItem.h"

namespace flonk {

// Bundles are keyed by cell, so registering a second one in the same cell replaces the first. The
// map is made by the first registration.
void Board::RegisterBundle(Ref<BundleItem> bundleItem) {
    if (!bundleItem.IsReadable())
        return Log("Board.RegisterBundle called with null bundle");
    if (!IsOnBoard(bundleItem->GetCell()))
        return Log("Board.RegisterBundle called with invalid pos {}, {}", bundleItem->col, bundleItem->row);
    auto& masterBundles = state->bundles.masterBundles;
    if (!masterBundles)
        masterBundles.emplace();
    (*masterBundles)[bundleItem->GetCell()] = bundleItem;
}

void Board::UnregisterBundle(Ref<BundleItem> bundleItem) {
    // A bundle that is being destroyed can still be read, and still leaves its place.
    if (!bundleItem.IsReadable())
        return Log("Board.UnregisterBundle called with null bundle");
    if (!state->bundles.masterBundles)
        return Log("Board.UnregisterBundle called with null array");
    // Entries are matched by bundle and not by cell, so one that has moved since it registered is
    // still found, and one already replaced in its cell leaves the newcomer alone.
    std::erase_if(*state->bundles.masterBundles, [&](const auto& entry) { return entry.second == bundleItem; });
}

Ref<BundleItem> Board::GetMasterBundle(int col, int row) const {
    const auto& masterBundles = state->bundles.masterBundles;
    if (!masterBundles)
        return nullptr;
    const auto found = masterBundles->find({col, row});
    return found != masterBundles->end() ? found->second : nullptr;
}

void Board::InitBundleGroups() {
    for (int col = 0; col < GetBoardCols(); ++col) {
        for (int row = GetBoardRows() - 1; row >= 0; --row) {
            const Ref<BundleItem> bundle = GetMasterBundle(col, row);
            // A bundle with an id is already in a group, so each group is collected once, from the
            // first of its members that the scan meets.
            if (!bundle || bundle->GetGroupId() != 0)
                continue;
            if (BundleItem::Group members = bundle->InitGroupId(); !members.empty())
                state->bundles.groups[bundle->GetGroupId()].members = std::move(members);
        }
    }

    // Every member gets as many layers as the best wrapped of its group.
    for (const auto& [groupId, group] : state->bundles.groups) {
        // The lowest stage has the most layers: members at stages 2, 0 and 1 all go to stage 0.
        const int stage = std::ranges::min(group.members, {}, &BundleItem::GetStage)->GetStage();
        for (const Ref<BundleItem>& member : group.members) {
            member->SetStage(stage);
            SyncBundleBuckles(member);
        }
    }
}

// Sets the buckles of this bundle alone; its neighbours need a call of their own. Id 0 means no
// group, so two ungrouped bundles side by side are not buckled.
bool Board::SyncBundleBuckles(Ref<BundleItem> bundleItem) {
    const unsigned groupId = bundleItem->GetGroupId();
    bool anyChanged = false;
    for (const Side side : allSides) {
        const Ref<BundleItem> neighbour = GetSpotItem(bundleItem->GetCell() + stepToward[side]).As<BundleItem>();
        const bool isBuckled = groupId != 0 && neighbour && neighbour->GetGroupId() == groupId;
        anyChanged |= isBuckled != bundleItem->GetBuckle(side);
        bundleItem->SetBuckle(side, isBuckled);
    }
    return anyChanged;
}

// The member that is zapped first passes the zap on to the others, which then each come here in turn.
bool Board::ZapBundleGroup(Ref<BundleItem> bundleItem) {
    const unsigned groupId = bundleItem->GetGroupId();
    if (!state->bundles.groups.contains(groupId)) {
        if (groupId != 0)
            Log("Board.ZapBundleGroup called with unknown id {}", groupId);
        return true;
    }

    BundleGroup& group = state->bundles.groups[groupId];
    // Read before the insert, which would make the set look occupied even for the first member.
    // With members A, B and C, A finds the set empty and starts the fan-out; B and C then find it
    // in use and answer true, or false if the zap reaches them again.
    const bool isRunning = !group.reachedIds.empty();
    const bool isNews = group.reachedIds.insert(bundleItem->id).second;
    if (isRunning)
        return isNews;

    // The ids are cleared once every part has reported, which lets the group be zapped again.
    const FanOut zaps(Held([this, groupId] { state->bundles.groups[groupId].reachedIds.clear(); }));
    for (const Ref<BundleItem>& member : group.members)
        if (member && member->IsZappable())
            ZapSpotItem(member->col, member->row, zaps.Part());
    zaps.Close();
    return true;
}

// Looks the group up with find, so that asking about an unknown id adds no empty group.
bool Board::HasBundleGroupZapReached(const BundleItem& bundleItem) const {
    const auto found = state->bundles.groups.find(bundleItem.GetGroupId());
    return found != state->bundles.groups.end() && found->second.reachedIds.contains(bundleItem.id);
}

} // namespace flonk
