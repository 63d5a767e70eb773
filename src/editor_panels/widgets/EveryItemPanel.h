#pragma once

#include "editor_panels/widgets/PickedItem.h"
#include "engine/ui/Widget.h"

namespace flonk {

class Board;
class Item;

// A picture of any item with all its settings. It keeps a locked piece out of sight and draws that, so the picture is
// always what the board will show.
class EveryItemPanel : public Widget {
public:
    explicit EveryItemPanel(float side);

    void SetItem(const PickedItem& item, Ref<Board> board);

protected:
    void Paint(Painter& painter) override;

private:
    Ref<Node> backstage;
    Ref<Item> model;
};

} // namespace flonk
