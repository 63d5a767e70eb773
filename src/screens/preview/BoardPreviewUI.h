#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

struct LevelData;

// A still miniature of a level, drawn from its record without building a board: the spots, emitters, portals, paths
// and the items placed before play, with no colours. A row above and one below the board hold the marks that lie
// there. Each cell is an image named after its place ("c2r0"), with further pictures as its children.
class BoardPreviewUI : public Widget {
public:
    // The preview is a square of this side, whatever the level's size.
    explicit BoardPreviewUI(float side);

    void Init(const LevelData& levelData);
    void DeInit();

private:
    void CreatePreviewBoard(const LevelData& levelData);
    void DestroyPreviewBoard();

    Ref<Widget> previewSpotContainer;
};

} // namespace flonk
