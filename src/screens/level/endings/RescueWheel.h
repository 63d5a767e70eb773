#pragma once

#include <array>

#include "kit/Modal.h"

namespace flonk {

class Board;

// The wheel that pays a few more moves after a defeat. It drifts until the player spins it, brakes harder and harder,
// and flashes the prize under its pointer before it closes.
class RescueWheel : public Modal {
public:
    static constexpr std::array<unsigned, 4> spinPrizeValues{2, 3, 4, 3};

    RescueWheel();

    void Open(Ref<Board> newBoard, Callback<unsigned /* moves */> onPrize);

    // The segment under the pointer when the wheel stands at an angle from 0 to 360.
    static std::size_t SegmentAt(int angle);

    void OnFixedStep() override;

private:
    void StartSpin();
    void Brake();
    void StopSpin();
    void StartSpinPrizeHighlight();
    void HighlightPrize();
    void StopSpinPrizeHighlight();

    Ref<Image> spinWheelImage;
    std::vector<Ref<Image>> spinPrizeImages;
    Ref<Image> spinPointerImage;
    Ref<Button> spinWheelButton;
    Ref<Board> board;
    Callback<unsigned> prizeCallback;

    // In degrees for each fixed step, clockwise.
    float wheelRotateAngle = 0;
    float wheelSpinDamper = 0;
    float wheelSpinDamperDelta = 0;
    float wheelSoundAngle = 0;
    bool spinInProgress = false;
    std::size_t prizeIndex = 0;
    double prizeHighlightEndTime = 0;
};

} // namespace flonk
