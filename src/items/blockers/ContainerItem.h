#pragma once

#include "items/blockers/BlockerItem.h"

namespace flonk {

// A blocker with an item inside, which takes its cell when the last layer is off.
class ContainerItem : public BlockerItem {
protected:
    // As in a level's item record. No flavour means that there is nothing inside.
    struct Content {
        std::string flavor;
        std::string color;
        std::string extra;
    };

    using BlockerItem::BlockerItem;

    // In play, the colour follows the level's colour scramble.
    void SetContent(Content newContent);

    // This runs after the container's own destruction.
    Ref<Item> CreateContent();

    Content content;
};

} // namespace flonk
