#pragma once

#include <map>

#include "screens/level/events/EventLevelCard.h"

namespace flonk {

class ItemPicture;

// The sticker party's card in a level: stickers on items of every colour, and how many this try has peeled.
class StickerPartyLevelUI : public EventLevelCard {
public:
    static constexpr const char* itemColors[] = {"red", "orange", "yellow", "green", "blue", "purple"};

    StickerPartyLevelUI();

    void Init(Ref<Board> board, VoidDelegate callback);

private:
    std::vector<Ref<Image>> stickerImages;
    std::vector<Ref<Image>> smallStickerImages;
    std::map<std::string, Ref<ItemPicture>> itemColorImageMap;
};

} // namespace flonk
