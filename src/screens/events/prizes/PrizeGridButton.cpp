/*
 * Keeps one cell of the grid covered until it is pressed, and shows its prize after a short pause.
 * OnPress asks the callback for a prize and stores its sprite at once, while OnFixedStep puts the
 * sprite on view when the delay has passed. So prizeSprite tells whether the cell is taken, and
 * prizeSpriteDelayTimestamp whether a reveal is still due, with 0 for none.
 */
#include "screens/events/prizes/PrizeGridButton.h"

#include "engine/scene/Time.h"
#include "events/prizes/PrizeGridEventManager.h"
#include "foundation/components/SpriteHueCycler.h"
#include "foundation/utils/HSVColor.h"
#include "kit/Chuff.h"
#include "kit/Ui.h"
#include "screens/events/PrizeLook.h"

namespace flonk {
namespace {

constexpr float side = 132;
const Color uncoveredColor = palette::card;

} // namespace

PrizeGridButton::PrizeGridButton() : Button(Sprite("events/tile")) {
    SetSize({side, side});
    image = Ui(this).Picture("image", Sprite("events/mystery"), side * 0.62f).Pin(anchor::center);
    hueCycler = Add<SpriteHueCycler>("hueCycler");
    hueCycler->hueAnimDeltaValue = 3;
    hueCycler->hueAnimDeltaTime = 0.05f;
    clicked.Add({this, &PrizeGridButton::OnPress});
}

void PrizeGridButton::Init(int index, PrizeGridButtonCallback callback) {
    gridIndex = index;
    onPressCallback = std::move(callback);
    // Drops a reveal left over from an earlier opening. It would otherwise make ShowPrize read
    // prizeSprite, which may have been emptied below.
    prizeSpriteDelayTimestamp = 0;
    const PrizeGridEventManager& manager = GameManager::GetPrizeGridEventManager();
    const Sprite sprite = manager.IsEventActive() ? manager.GetPrizeSprite(index) : Sprite();
    prizeSprite = sprite ? std::optional(sprite) : std::nullopt;
    if (prizeSprite) {
        ShowPrize();
    } else {
        image->SetSprite(Sprite("events/mystery"));
        // The hue moves 30 degrees per cell: cell 3 gets 90 / 360 = 0.25, and cells 0 to 11 go
        // once round the wheel without a repeat.
        SetColor(HSVColor(index * 30.0f / 360, 0.55f, 0.95f).ToColor());
        hueCycler->SetActive(true);
    }
}

void PrizeGridButton::OnPress() {
    // A second press during the delay stops here as well, since prizeSprite is already set.
    if (prizeSprite || !onPressCallback)
        return;
    const std::string prizeName = onPressCallback(gridIndex);
    if (prizeName.empty())
        return;
    prizeSprite = PrizeSprite(prizeName);
    prizeSpriteDelayTimestamp = Time::Real() + prizeSpriteDelay;
    Chuff(*this);
}

void PrizeGridButton::OnFixedStep() {
    if (prizeSpriteDelayTimestamp != 0 && Time::IsRealReached(prizeSpriteDelayTimestamp)) {
        prizeSpriteDelayTimestamp = 0;
        ShowPrize();
    }
}

void PrizeGridButton::ShowPrize() {
    hueCycler->SetActive(false);
    SetColor(uncoveredColor);
    image->SetSprite(*prizeSprite);
    image->SetColor(Color::White());
}

} // namespace flonk
