#pragma once

#include "items/bombs/PelletBombItem.h"
#include "items/shared/Configurable.h"

namespace flonk {

enum class BombPattern { Corner, Side, Cross, Diag };

// A bomb whose blast has a fixed shape, and whose one setting is its pellet flavour.
class PatternBombItem : public PelletBombItem {
public:
    void UpdateConfig(const PelletExtraSpec& spec) { SetPelletFlavor(spec.pelletFlavor); }
    std::string GetExtra() const override;
    void CollectBlast(MultiZapManager& blast, PreZapSpotCondDelegate condition) const override;

protected:
    PatternBombItem(std::string flavor, std::string_view kindName, BombPattern pattern, int maxStage = 2,
                    int scoreValue = 5000);

    void SubclassInit(const std::string& extra) override;

private:
    const std::string_view kindName;
    const BombPattern pattern;
};

} // namespace flonk
