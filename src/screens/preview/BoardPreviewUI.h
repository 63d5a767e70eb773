#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

class Image;
class PreviewPlan;
struct Cell;
struct LevelData;

// A still miniature of a level, drawn from its record without building a board: the spots, emitters, portals, paths
// and the items placed before play, with no colours. A row above and one below the board hold the marks that lie there.
class BoardPreviewUI : public Widget {
public:
    // The preview is a square of this side, whatever the level's size.
    explicit BoardPreviewUI(float side);

    void Init(const LevelData& levelData);
    void DeInit();

private:
    void CreatePreviewBoard(const PreviewPlan& plan);
    Ref<Image> AddCell(Cell cell);
    void PaintMargin(Image& spot, const PreviewPlan& plan, Cell cell);
    void PaintGround(Image& spot, const PreviewPlan& plan, Cell cell);
    void PaintContents(Image& spot, const PreviewPlan& plan, Cell cell);

    Ref<Widget> previewSpotContainer;
    float cellScale = 1;
};

} // namespace flonk
