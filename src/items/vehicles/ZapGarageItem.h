#pragma once

#include "items/shared/Configurable.h"
#include "items/shared/Sides.h"
#include "items/shared/Turner.h"

namespace flonk {

class RotationMarker;

struct ZapGarageItemExtraSpec {
    static constexpr auto kindName = "ZapGarageItem";
    static ZapGarageItemExtraSpec Default() { return {true, true, true, true}; }

    // True is open.
    bool doorTop = false;
    bool doorBottom = false;
    bool doorLeft = false;
    bool doorRight = false;
    std::string cabooseRotation;

    void Fields(FieldVisitor& field) {
        field("doorTop", doorTop);
        field("doorBottom", doorBottom);
        field("doorLeft", doorLeft);
        field("doorRight", doorRight);
        field("cabooseRotation", cabooseRotation);
    }
};

// Where zap cars park. It has a door on each side, and a shut one is a wall. Nothing moves or harms it, but it may
// turn after every move, doors and all.
class ZapGarageItem : public Configurable<ZapGarageItemExtraSpec> {
public:
    // The settings that change its picture, for the gallery.
    static std::vector<ExtraSpec> GetLookSettings();
    ZapGarageItem();

    void UpdateConfig(const ExtraSpec& spec) override;
    ExtraSpec GetConfig() const override;

    // Whether the door on each side is open now; they turn with the garage.
    bool GetDoorTop() const { return isDoorOpen[Side::Top]; }
    bool GetDoorBottom() const { return isDoorOpen[Side::Bottom]; }
    bool GetDoorLeft() const { return isDoorOpen[Side::Left]; }
    bool GetDoorRight() const { return isDoorOpen[Side::Right]; }

    // Whether a car on this cell stands before an open door; and its welcome.
    bool CanParkZapCar(int carCol, int carRow) const;
    void ParkZapCar(int carCol, int carRow);

    bool IsCascadable() const override { return false; }
    bool IsDraggable() const override { return false; }
    bool IsZappable() const override { return false; }
    bool IsIndestructible() const override { return true; }
    bool IsCaboosable() const override { return !cabooseRotation.empty(); }
    bool SuppressItemZapSound() const override { return true; }

protected:
    void InitColor() override {}
    void SubclassUpdate() override;
    void SafetyWrappedCaboose(VoidDelegate done) override;

private:
    struct Doorway {
        Ref<SpriteRenderer> door;
        Ref<SpriteRenderer> anim; // the shutter that drops behind a car, and lifts again
        int animFrame = 0;
        double animTime = 0; // the real time of the next frame; 0 at rest
    };

    void ShowAnimFrame(Doorway& doorway, int frame);
    void UpdateDoorSprites();

    Ref<SpriteRenderer> baseSpriteRenderer;
    Ref<SpriteRenderer> backgroundSpriteRenderer;
    Ref<RotationMarker> rotationMarker;
    Sides<Doorway> doorways;

    Sides<bool> isDoorOpen{{true, true, true, true}};
    std::string cabooseRotation;
    Turner turner{*this};
};

} // namespace flonk
