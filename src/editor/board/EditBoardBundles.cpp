// Keeping the bundles on the editable board in the groups that their buckles make.
#include "editor/board/EditState.h"
#include "items/blockers/BundleItem.h"

namespace flonk {
namespace {

// Column by column, each from the top down.
BundleItem::Group ListBundles(const EditBoard& board) {
    BundleItem::Group bundles;
    for (int col = 0; col < board.GetBoardCols(); ++col)
        for (int row = board.GetBoardRows() - 1; row >= 0; --row)
            if (const Ref<BundleItem> bundle = board.GetMasterBundle(col, row))
                bundles.push_back(bundle);
    return bundles;
}

// Unless the player has just set one of them, all take the most layers that any has.
void ShareStage(const BundleItem::Group& group, const Ref<BundleItem>& source) {
    if (group.empty())
        return;
    const auto stageOf = [](const Ref<BundleItem>& bundle) { return bundle->GetStage(); };
    const int stage = stageOf(group.front() == source ? source : std::ranges::min(group, {}, stageOf));
    for (const Ref<BundleItem>& member : group)
        member->SetStage(stage);
}

} // namespace

Ref<BundleItem> EditBoard::GetMasterBundle(int col, int row) const {
    return IsEditModeActive() ? GetSpotItem(col, row).As<BundleItem>() : Board::GetMasterBundle(col, row);
}

void EditBoard::SyncBundleGroups(Ref<Item> sourceItem) {
    const BundleItem::Group bundles = ListBundles(*this);
    for (const Ref<BundleItem>& bundle : bundles)
        bundle->ClearGroupId();

    const Ref<BundleItem> source = sourceItem.As<BundleItem>();
    if (source)
        ShareStage(source->InitGroupId(), source);
    for (const Ref<BundleItem>& bundle : bundles)
        if (bundle->GetGroupId() == 0)
            ShareStage(bundle->InitGroupId(), source);

    for (const Ref<BundleItem>& bundle : bundles) {
        SyncBundleBuckles(bundle);
        RememberLiveSpot(bundle->GetCell());
    }
}

void EditBoard::SetShowBundledItems(bool show) {
    edit->memory.showBundledItems = show;
    for (const Ref<BundleItem>& bundle : ListBundles(*this))
        bundle->UpdateShowBundledItem();
}

bool EditBoard::GetShowBundledItems() const {
    return edit->memory.showBundledItems;
}

} // namespace flonk
