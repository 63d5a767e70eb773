/*
 * Keeps the settings of a wrapped item and makes that item in the container's cell on request.
 */
#include "items/blockers/ContainerItem.h"

#include "board/Board.h"
#include "items/shared/ItemHelpers.h"

namespace flonk {

void ContainerItem::SetContent(Content newContent) {
    content = std::move(newContent);
    if (IsInPlay(*this))
        content.color = board->GetColorScrambleMapping(content.color);
}

Ref<Item> ContainerItem::CreateContent() {
    // The caller gets null here, and the cell is left alone.
    if (content.flavor.empty())
        return nullptr;
    return board->DestroyThenCreateSpotItem(col, row, content.flavor, content.color, content.extra);
}

} // namespace flonk
