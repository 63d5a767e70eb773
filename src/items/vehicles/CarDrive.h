#pragma once

#include "engine/base/Color.h"
#include "items/shared/Sides.h"
#include "items/shared/Turner.h"

namespace flonk {

class Spot;
class SpriteRenderer;

// The steering, tyres and single moves of a zap car or a track car, whose chassis is drawn facing down. It is a field
// of the car, which calls Update in every fixed step. Callbacks run even if the car is destroyed on the way.
//
// The tyres are set going between StartTires and StopTires, or the end of a turn, but their frames move on only while
// the car turns on the spot, when those on the inside of the turn run backward; on a straight run they stand still.
class CarDrive {
public:
    enum class TireSpin { Forward, Clockwise, CounterClockwise };

    CarDrive(Item& car, Ref<Node> chassis);

    // Something is going on in this cell, or a grill bars it: it may be worth waiting for.
    static bool IsHeldUp(const Spot& spot);

    // A zap would clear this item out of the way.
    static bool CanDriveThrough(const Item& item);

    // Where it is heading, from the start of a turn; and where it last came to face, at the end of one.
    Side GetHeading() const { return heading; }
    Side GetFacing() const { return facing; }
    void Face(Side side);

    // A turn that is still under way is cut short, and its callback runs first. The caller tells whether there is
    // anything to turn: asked for the side that it faces, it snaps there on the next step.
    void TurnTo(Side side, TireSpin spin, VoidDelegate done);
    bool HasPendingTurnCall() const { return turner.IsTurning() && hasTurnCall; }

    // Into an empty cell; and into one whose item it zaps, during which the board still has it in the old one.
    void DriveInto(Cell cell, VoidDelegate done);
    void DriveThrough(Cell cell, VoidDelegate done);

    void StartTires(TireSpin spin = TireSpin::Forward);
    void StopTires() { areTiresRolling = false; }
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
    Side facing = Side::Bottom;
    bool isCuttingTurnShort = false;
    Turner turner;
    TireSpin tireSpin = TireSpin::Forward;
    bool areTiresRolling = false;
    bool hasTurnCall = false; // the turn under way was given more than an empty callback

    std::vector<Tire> tires;
    int tireAnimFrameIndex = 0;
    float tireFrameTimeLeft = 0;
};

} // namespace flonk
