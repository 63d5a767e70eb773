#pragma once

#include <array>

#include "engine/draw/SpriteRenderer.h"
#include "items/shared/FillColors.h"
#include "items/vehicles/TrolleyPath.h"

namespace flonk {

class PelletBadge;

// The picture of a trolley, which rides the rails while the item stays on its cell. Its six windows light up in the
// colours of those aboard, and its roof shows the rides left and what its pellets make.
class TrolleyCar : public SpriteRenderer {
public:
    static constexpr auto bodySpriteName = "items/trolley/body";

    TrolleyCar();

    // The placement is in the world.
    void Place(TrolleyPath::Placement placement);
    void ShowDecals(unsigned stageCount, const std::string& pelletFlavor);

    // On its way the car runs over items as they go off, and rides above their bursts; at a station it waits below
    // the station's slots.
    void SetRiding(bool isRiding);

    // Lights the free window nearest to a place in the world.
    void Seat(const std::string& passengerColor, Vec2 from);
    bool IsFull() const;
    void Empty();

private:
    std::array<Ref<SpriteRenderer>, fillColorCount> windowSpriteRenderers;
    Ref<SpriteRenderer> stageDecal;
    Ref<SpriteRenderer> stageSpriteRenderer;
    Ref<PelletBadge> pelletBadge;
};

} // namespace flonk
