#pragma once

#include "board/zap/MultiZapManager.h"
#include "items/bombs/BombItem.h"
#include "items/shared/PelletExtraSpec.h"

namespace flonk {

class PelletBadge;

// A bomb that sends pellets to other cells. They are zapped or, if the bomb has a pellet flavour, filled with new
// items of that flavour.
class PelletBombItem : public BombItem {
public:
    const std::string& GetPelletFlavor() const { return pelletFlavor; }

    // Collects the cells of a blast fired now. The look-ahead uses it too.
    virtual void CollectBlast(MultiZapManager& blast, PreZapSpotCondDelegate condition) const = 0;

protected:
    explicit PelletBombItem(std::string flavor, int maxStage = 2, int scoreValue = 5000);

    void SetPelletFlavor(const std::string& newFlavor);
    virtual bool VanishesBeforeZapping() const { return false; }
    void Detonate(VoidDelegate done) override;

    // What happens once the pellets have landed.
    void Strike(const MultiZapManager& blast, VoidDelegate done);

    Ref<PelletBadge> pelletBadge;

private:
    std::string pelletFlavor;
};

} // namespace flonk
