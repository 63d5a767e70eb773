#pragma once

#include "items/bombs/AimedBombItem.h"

namespace flonk {

struct SingleAimExtraSpec {
    void Fields(FieldVisitor& field) {
        field("initOffset", initOffset);
        field("cabooseRotation", cabooseRotation);
        field("pelletFlavor", pelletFlavor);
    }

    int initOffset = 0;
    std::string cabooseRotation; // "cw45", "ccw45", "cw90", "ccw90", "random", or empty for none
    std::string pelletFlavor;
};

// An aimed bomb with one direction.
class SingleAimBombItem : public AimedBombItem {
public:
    using ExtraSpec = SingleAimExtraSpec;
    // The settings that change its picture, for the gallery.
    static std::vector<ExtraSpec> GetLookSettings();
    static constexpr int defaultOffset = 0;

    static ItemPortrait GetPortrait(const std::string& flavor, const std::string& extra);
    void UpdateConfig(const ExtraSpec& spec);
    ExtraSpec GetConfig() const { return {GetInitOffset(), GetCabooseRotation(), GetPelletFlavor()}; }
    std::string GetExtra() const override { return ToJson(GetConfig()); }

protected:
    SingleAimBombItem(std::string flavor, std::string_view kindName, Reach reach);

    void SubclassInit(const std::string& extra) override;
};

} // namespace flonk
