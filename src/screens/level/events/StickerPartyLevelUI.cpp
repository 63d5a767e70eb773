/*
 * The constructor builds the card's widgets without their pictures, and Init fills them in from
 * the party's sprites and opens the card. Sticker images are kept in two lists by size, and items
 * in a map by colour, so that Init can treat each group in one loop.
 */
#include "screens/level/events/StickerPartyLevelUI.h"

#include "board/Board.h"
#include "events/coins/StickerPartyManager.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "kit/ItemPicture.h"
#include "kit/Ui.h"
#include "screens/level/events/StickerPartyLevelButton.h"

namespace flonk {

StickerPartyLevelUI::StickerPartyLevelUI() {
    const auto ui = Ui(card);
    auto title = ui.Row(16).Named("titleRow");
    stickerImages.push_back(title.Picture("stickerImage", {}, 90));
    title.Title("titleText", "sticker party!").FontSize(40).Grow();
    stickerImages.push_back(title.Picture("stickerImage2", {}, 90));
    const auto items = ui.Row(10).Named("itemRow");
    for (const char* color : itemColors) {
        const auto item = items.Add<ItemPicture>(std::string("item ") + color, 70);
        smallStickerImages.push_back(Ui(item).Picture("stickerImage", {}, 30).Pin(anchor::topRight, {4, 4}));
        // The colour is both the key here and what Init passes to Show, so a colour added to
        // itemColors needs no other change in this file.
        itemColorImageMap[color] = item;
    }
}

void StickerPartyLevelUI::Init(Ref<Board> board, VoidDelegate callback) {
    const StickerPartyManager& party = GameManager::GetStickerPartyManager();
    for (const auto& [color, image] : itemColorImageMap)
        image->Show("symbol", color);
    for (const Ref<Image>& image : stickerImages)
        image->SetSprite(party.GetStickerSprite());
    for (const Ref<Image>& image : smallStickerImages)
        image->SetSprite(party.GetStickerTinySprite());
    Open(std::move(callback));

    // With no board, or a board without a sticker button, the card still opens, just without the
    // collected count.
    if (const Ref<StickerPartyLevelButton> button = board ? board->GetStickerPartyButton() : nullptr)
        ShowCoinStatus(
            party, *board, *button, "stickers collected on this level try:",
            Localize("you already collected all of the stickers for this level on previous level tries -- nice work!"));
}

} // namespace flonk
