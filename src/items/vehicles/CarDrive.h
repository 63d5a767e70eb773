#pragma once

#include "engine/base/Color.h"
#include "items/shared/Sides.h"
#include "items/shared/Turner.h"

namespace flonk {

class Spot;
class SpriteRenderer;

// The steering, tyres and single moves of a zap car or a track car, whose chassis is drawn facing down. It is a field
// of the car, which calls Update in every fixed step. Callbacks run even if the car is destroyed on the way.
class CarDrive {
public:
    CarDrive(Item& car, Ref<Node> chassis);

    // Something is going on in this cell, or a grill bars it: it may be worth waiting for.
    static bool IsHeldUp(const Spot& spot);

    // A zap would clear this item out of the way.
    static bool CanDriveThrough(const Item& item);

    Side GetHeading() const { return heading; }
    void Face(Side side);
    void TurnTo(Side side, VoidDelegate done);

    // Into an empty cell; and into one whose item it zaps, during which the board still has it in the old one.
    void DriveInto(Cell cell, VoidDelegate done);
    void DriveThrough(Cell cell, VoidDelegate done);

    void TintTires(Color tint);
    void Update();

private:
    struct Tire {
        Ref<SpriteRenderer> picture;
        bool isOnDriverSide;
    };

    void UpdateTireAnim();

    Item& car;
    Ref<Node> chassis;
    Side heading = Side::Bottom;
    Turner turner;
    bool isTurningClockwise = false;

    std::vector<Tire> tires;
    int tireAnimFrameIndex = 0;
    float tireFrameTimeLeft = 0;
};

} // namespace flonk
