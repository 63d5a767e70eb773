// The warps, and the picking of their ends among markers on the board.
#include "board/Portal.h"
#include "board/Spot.h"
#include "editor/board/EditState.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/TouchArea.h"
#include "foundation/SortingLayers.h"
#include "kit/Palette.h"

namespace flonk {
namespace {

constexpr Cell up{0, 1};
constexpr Cell unset{-1, -1};

// So that the spot under it can still be tapped.
void LetTapsThrough(const Ref<Portal>& end) {
    end->Find<TouchArea>()->enabled = false;
}

// A warp's ring lies on the upper or the lower edge of its cell. A candidate stands back from that edge by this much,
// so that its frame sits in the margin beside the cell and covers none of the board.
constexpr float standBack = 0.4f;
constexpr Vec2 frameSize{0.98f, 0.8f};
constexpr float frameMiddle = 0.48f; // from the middle of the portal's picture, around its ring

// The frame around the ring, and a tap anywhere inside it picks it.
void MakeInviting(Portal& marker, float sideOfRing) {
    marker.SetPosition(marker.Position() - Vec2{0, standBack * sideOfRing});
    const Vec2 middle{0, frameMiddle * sideOfRing};
    const auto frame = marker.Add<SpriteRenderer>("frame", Sprite("editor/frame"), layers::emitters, 1);
    frame->SetPosition(middle);
    frame->size = frameSize;
    frame->color = palette::gold;

    const Ref<TouchArea> touchArea = marker.Find<TouchArea>();
    touchArea->SetPosition(middle);
    touchArea->size = frameSize;
    touchArea->order = 1;
}

} // namespace

const std::vector<Ref<Portal>>& EditBoard::GetPortalList() const {
    return edit->layout.portalList;
}

void EditBoard::AddPortal(int sourceCol, int sourceRow, int targetCol, int targetRow) {
    PlacePortal({sourceCol, sourceRow, targetCol, targetRow});
    PlaySoundItemSwap();
}

// A target on the top row takes the place of its column's drop.
void EditBoard::PlacePortal(const PortalSpec& spec) {
    const Ref<Portal> warp = CreatePortal(spec);
    LetTapsThrough(warp);
    LetTapsThrough(warp->GetSourcePortal());
    edit->layout.portalList.push_back(warp);
    if (spec.targetRow == GetTopRow()) {
        edit->memory.topEmitterConfigMap.erase(spec.targetCol);
        OnEmitterConfigChange(warp->GetTarget());
    }
}

void EditBoard::DeletePortal(int portalIndex) {
    std::vector<Ref<Portal>>& warps = edit->layout.portalList;
    if (portalIndex < 0 || portalIndex >= std::ssize(warps))
        return;
    const Ref<Portal> warp = warps[portalIndex];
    warps.erase(warps.begin() + portalIndex);
    warp->GetSourcePortal()->Destroy();
    warp->Destroy();
    if (warp->GetTargetRow() == GetTopRow())
        SetEmitterConfig(warp->GetTarget(), {});
    PlaySoundItemSwap();
}

// A source is a cell that items cannot leave in any other way.
bool EditBoard::SetPortalSource(SetPortalDelegate doneCallback) {
    bool anyCandidate = false;
    for (int col = 0; col < GetBoardCols(); ++col) {
        for (int row = 0; row < GetTopRow(); ++row) {
            const Cell cell{col, row};
            const std::string below = GetSpotConfig(cell - up).configFlavor;
            const bool isTaken =
                std::ranges::count(GetPortalList(), cell, [](auto& warp) { return warp->GetSource(); });
            if (isTaken || GetSpot(cell)->IsBlocker() ||
                (row > 0 && !SpotConfigFlavorIsPermaBlocker(below) && below != "spotemitter"))
                continue;
            OfferPortalMarker(cell, unset);
            anyCandidate = true;
        }
    }
    BeginPortalPick(std::move(doneCallback));
    return anyCandidate;
}

// A target is a cell that items cannot reach in any other way, once its top drop has gone.
bool EditBoard::SetPortalTarget(SetPortalDelegate doneCallback) {
    PlaySoundItemSwap();
    HideEmitters();
    bool anyCandidate = false;
    for (int col = 0; col < GetBoardCols(); ++col) {
        for (int row = 1; row < GetBoardRows(); ++row) {
            const Ref<Spot> spot = GetSpot(col, row);
            const Ref<Spot> above = GetSpot(col, row + 1);
            if (spot->HasTargetPortal() || spot->IsBlocker() || (above && !above->IsBlocker()))
                continue;
            OfferPortalMarker(unset, spot->GetCell());
            anyCandidate = true;
        }
    }
    BeginPortalPick(std::move(doneCallback));
    return anyCandidate;
}

std::string EditBoard::ValidatePortalSource(int sourceCol, int sourceRow, Grid<bool>* spotTouchMap) {
    const Cell start{sourceCol, sourceRow};
    if (!IsOnBoard(start))
        return "invalid";
    Grid<bool> ownMap;
    if (!spotTouchMap) {
        ownMap = Grid<bool>(GetBoardCols(), GetBoardRows(), false);
        spotTouchMap = &ownMap;
    }
    Grid<bool>& touched = *spotTouchMap;
    touched[start] = true;

    for (Cell cell = start + up; cell.row < GetBoardRows(); cell = cell + up) {
        if (touched[cell])
            return "loop";
        touched[cell] = true;
        if (const Ref<Spot> spot = GetSpot(cell); spot->HasTargetPortal()) {
            const Cell source = spot->GetTargetPortal()->GetSource();
            return ValidatePortalSource(source.col, source.row, spotTouchMap);
        }
        const SpotConfig config = GetSpotConfig(cell);
        if (config.spotFlavor == "emitter")
            return "";
        if (SpotConfigFlavorIsBlocker(config.configFlavor)) {
            // Items slide round it from either side. Each side is a walk of its own, which knows only the cells that
            // led here: the two ways may well meet again higher up without going round in a circle.
            const auto walkFrom = [&](int col) {
                Grid<bool> sideMap = touched;
                return ValidatePortalSource(col, cell.row, &sideMap);
            };
            const std::string left = cell.col > 0 ? walkFrom(cell.col - 1) : std::string();
            if (!left.empty())
                return left;
            return cell.col < GetBoardCols() - 1 ? walkFrom(cell.col + 1) : "";
        }
    }
    return ""; // the column's top drop
}

void EditBoard::SetSourcePortalPlaceholder(int sourceCol, int sourceRow) {
    LetTapsThrough(AddPortalMarker({sourceCol, sourceRow}, unset));
}

Ref<Portal> EditBoard::AddPortalMarker(Cell source, Cell target) {
    const bool isSource = target == unset;
    const Ref<Portal> marker = Add<Portal>(isSource ? "editportalsource" : "editportaltarget");
    marker->SetPosition(GetWorldXYFromCR(isSource ? source - up : target + up));
    marker->Init(source.col, source.row, target.col, target.row, isSource ? "editsource" : "edittarget", this);
    edit->pick.markers.push_back(marker);
    return marker;
}

void EditBoard::OfferPortalMarker(Cell source, Cell target) {
    const Ref<Portal> marker = AddPortalMarker(source, target);
    marker->onPressListeners.Add({this, &EditBoard::OnPortalPressed});
    marker->StartFgLerping("normal");
    MakeInviting(*marker, target == unset ? 1 : -1);
}

void EditBoard::BeginPortalPick(SetPortalDelegate doneCallback) {
    edit->pick.recordingPortal = true;
    edit->pick.callback = std::move(doneCallback);
}

bool EditBoard::IsRecordingPortal() const {
    return edit->pick.recordingPortal;
}

void EditBoard::OnPortalPressed(Ref<Portal> marker) {
    PlaySoundItemClick();
    EndPortalPick(marker);
}

void EditBoard::CancelSetPortal() {
    PlaySoundBuzzer();
    EndPortalPick(nullptr);
}

// The callback comes first, since it reads the marker.
void EditBoard::EndPortalPick(Ref<Portal> marker) {
    std::exchange(edit->pick.callback, {})(marker);
    for (const Ref<Portal>& offered : std::exchange(edit->pick, {}).markers)
        offered->Destroy();
    HideGuideMessage();
    ShowEmitters();
}

} // namespace flonk
