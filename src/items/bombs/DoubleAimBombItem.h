#pragma once

#include "items/bombs/AimedBombItem.h"

namespace flonk {

struct DoubleAimExtraSpec {
    static DoubleAimExtraSpec Default() { return {.dirDelta = 180, .initOffset = 90}; }

    void Fields(FieldVisitor& field) {
        field("dirDelta", dirDelta);
        field("initOffset", initOffset);
        field("cabooseRotation", cabooseRotation);
        field("pelletFlavor", pelletFlavor);
    }

    int dirDelta = 0; // how far clockwise the second direction lies from the first
    int initOffset = 0;
    std::string cabooseRotation; // "cw45", "ccw45", "cw90", "ccw90", "random", or empty for none
    std::string pelletFlavor;
};

// An aimed bomb with two directions, which turn together.
class DoubleAimBombItem : public AimedBombItem {
public:
    using ExtraSpec = DoubleAimExtraSpec;
    // The settings that change its picture, for the gallery.
    static std::vector<ExtraSpec> GetLookSettings();
    static constexpr int defaultDirDelta = 180;
    static constexpr int defaultOffset = 90;

    static bool IsValidDirDelta(int delta) { return delta >= 45 && delta <= 180 && delta % 45 == 0; }

    static ItemPortrait GetPortrait(const std::string& flavor, const std::string& extra);
    void UpdateConfig(const ExtraSpec& spec);
    ExtraSpec GetConfig() const { return {dirDelta, GetInitOffset(), GetCabooseRotation(), GetPelletFlavor()}; }
    std::string GetExtra() const override { return ToJson(GetConfig()); }

    int GetDirDelta() const { return dirDelta; }
    std::vector<int> GetCurrZapDirs() const override;

protected:
    DoubleAimBombItem(std::string flavor, std::string_view kindName, Reach reach);

    void SubclassInit(const std::string& extra) override;
    void SubclassClone(Item& clone) override;

private:
    void Spread(int delta);

    int dirDelta = defaultDirDelta;         // as it was set
    int spriteDeltaAngle = defaultDirDelta; // as it is used
};

} // namespace flonk
