#pragma once

#include "items/ItemPortrait.h"
#include "items/bombs/PelletBombItem.h"
#include "items/shared/Turner.h"

namespace flonk {

class RotationMarker;

// A bomb that fires in one or two compass directions (0 is up, 90 is right), and may turn after every move. A line
// bomb reaches the edge of the board, and a spot bomb only its neighbour.
class AimedBombItem : public PelletBombItem {
public:
    enum class Reach { Line, Spot };

    // Like any value that is not valid, these leave the choice to chance.
    static constexpr int randomOffset = -1;
    static constexpr int randomDirDelta = -1;

    static bool IsValidOffset(int offset) { return offset >= 0 && offset < 360 && offset % 45 == 0; }

    // As they were set, not as chance has settled them.
    int GetInitOffset() const { return initOffset; }
    const std::string& GetCabooseRotation() const { return cabooseRotation; }

    // While the bomb is turning, these are still the directions that it had before.
    virtual std::vector<int> GetCurrZapDirs() const { return {currAngle}; }

    bool IsCaboosable() const override { return !cabooseRotation.empty(); }
    void CollectBlast(MultiZapManager& blast, PreZapSpotCondDelegate condition) const override;

protected:
    AimedBombItem(std::string flavor, std::string_view kindName, Reach reach, int defaultOffset);

    void Aim(int newInitOffset, const std::string& newCabooseRotation);

    void SubclassClone(Item& clone) override;
    void SubclassUpdate() override;
    void SafetyWrappedCaboose(VoidDelegate done) override;

    const std::string_view kindName;

private:
    void RestAt(int angle);

    const Reach reach;
    const int defaultOffset;
    Ref<RotationMarker> rotationMarker;
    int initOffset = 0;
    std::string cabooseRotation;
    int currAngle = 0;
    Turner turner{*this};
};

} // namespace flonk
