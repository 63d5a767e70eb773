#include "screens/preview/BoardPreviewUI.h"

#include <exception>

#include "board/Spot.h"
#include "board/SpotGrill.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "hub/levels/LevelData.h"
#include "hub/levels/SharedLevelLimits.h"
#include "screens/preview/PreviewPlan.h"

namespace flonk {
namespace {

// Sizes, in cells. Paths are a little narrower than their cell because the cells overlap.
constexpr float cellSpacing = -2.0f / 112.2f;
constexpr float shifterScale = 1 + cellSpacing;
constexpr float itemScale = 0.91f * shifterScale;

constexpr Color shifterColor = Color::Hex(0x6fb7e8);
constexpr Cell above{0, 1};
constexpr Cell below{0, -1};

// The name of a cell, in the form of the board's grid keys.
std::string GetBoardMapKey(Cell cell) {
    return fmt::format("c{}r{}", cell.col, cell.row);
}

Sprite Mark(const std::string& name) {
    return Sprite("cards/preview/" + name);
}

Sprite GetSpotGrillSprite(const SpotSpec& spot) {
    if (!SpotGrill::IsGrillFlavor(spot.flavor))
        return {};
    const SpotExtraSpec settings = Spot::ParseExtraSpec(spot.extra);
    const std::string& start = settings.grillToggleInitCascade;
    const bool isSwivel = spot.flavor == "grilltogglecascade";
    const bool isOpen = isSwivel ? start == "cascade" || start == "random" : spot.flavor == "grillcascade";
    return SpotGrill::GetSprite(isSwivel, isOpen, settings.grillStageCount);
}

// One cell of the preview, which is its ground with everything else laid over it.
class PreviewCell : public Image {
public:
    PreviewCell(const PreviewPlan& plan, Cell cell, float side) : side(side) {
        SetSize(Vec2(side));
        if (plan.IsOnBoard(cell))
            AddContents(plan.At(cell), AddGround(plan, cell));
        else
            AddMargin(plan, cell);
    }

private:
    void AddMargin(const PreviewPlan& plan, Cell cell) {
        if (plan.At(cell + below).isPortalTarget)
            SetSprite(Mark("portalTarget"));
        else if (plan.At(cell + below).hasEmitter)
            SetSprite(Mark("emitter"));
        else if (plan.At(cell + above).isPortalSource)
            SetSprite(Mark("portalSource"));
    }

    // An emitter is drawn over the spot that it feeds, and a portal's ends under its entrance and over its exit, but
    // only where there is room: in holes. Gives the cell's grill.
    Sprite AddGround(const PreviewPlan& plan, Cell cell) {
        const PreviewPlan::Contents& here = plan.At(cell);
        const bool isUnderPortal = plan.At(cell + above).isPortalSource;
        if (plan.At(cell + below).hasEmitter) {
            SetSprite(Mark("emitter"));
            if (isUnderPortal)
                AddOverlay(Mark("portalSource"), 1);
        } else if (here.hasSpawn) {
            SetSprite(Mark("spawn"));
        } else if (here.spot.flavor == "blocker") {
            if (isUnderPortal)
                AddOverlay(Mark("portalSource"), 1);
            if (plan.At(cell + below).isPortalTarget)
                AddOverlay(Mark("portalTarget"), 1);
        } else {
            SetSprite(Mark(here.spot.flavor == "passthru" ? "passthru" : "cell"));
            return GetSpotGrillSprite(here.spot);
        }
        return {};
    }

    void AddContents(const PreviewPlan::Contents& contents, Sprite grill) {
        for (const Sprite shifter : contents.shifters)
            AddOverlay(shifter, shifterScale)->SetColor(shifterColor);
        for (const Sprite track : contents.tracks)
            AddOverlay(track, shifterScale);
        for (const ItemPortrait::Layer& layer : contents.item.layers) {
            const Ref<Image> overlay = AddOverlay(layer.sprite, layer.isGround ? shifterScale : itemScale);
            overlay->SetColor(layer.tint);
            overlay->SetRotation(layer.rotation);
            overlay->SetPosition(layer.offset * side);
        }
        if (grill)
            AddOverlay(grill, itemScale);
    }

    Ref<Image> AddOverlay(Sprite sprite, float scale) {
        const auto overlay = Add<Image>("overlay", sprite);
        overlay->SetSize(sprite.WorldSize() * side * scale);
        overlay->Pin(anchor::center);
        return overlay;
    }

    const float side;
};

} // namespace

BoardPreviewUI::BoardPreviewUI(float side) {
    SetSize(Vec2(side));
    previewSpotContainer = Add<Widget>("previewSpotContainer");
}

void BoardPreviewUI::Init(const LevelData& levelData) {
    DeInit();
    if (std::min(levelData.boardCols, levelData.boardRows) == 0 ||
        std::max(levelData.boardCols, levelData.boardRows) > maxSharedLevelSide) {
        Log("BoardPreviewUI.Init skipping a level of {} x {} cells", levelData.boardCols, levelData.boardRows);
        return;
    }
    // A record that cannot be drawn whole is shown as far as it goes.
    try {
        CreatePreviewBoard(levelData);
    } catch (const std::exception& exception) {
        Log("BoardPreviewUI.Init CreatePreviewBoard threw exception: {}", exception.what());
    }
}

void BoardPreviewUI::DeInit() {
    DestroyPreviewBoard();
}

// The board's rows from the top, with a row of marks above them and one below.
void BoardPreviewUI::CreatePreviewBoard(const LevelData& levelData) {
    const PreviewPlan plan(levelData);
    const float cellSide = GetSizing().fixed.x / static_cast<float>(std::max(plan.boardCols + 1, plan.boardRows + 2));
    previewSpotContainer->SetLayout(Layout::Grid(plan.boardCols, cellSpacing * cellSide));
    for (int row = plan.boardRows; row >= -1; --row)
        for (int col = 0; col < plan.boardCols; ++col)
            previewSpotContainer->Add<PreviewCell>(GetBoardMapKey({col, row}), plan, Cell{col, row}, cellSide);
}

void BoardPreviewUI::DestroyPreviewBoard() {
    previewSpotContainer->DestroyChildren();
}

} // namespace flonk
