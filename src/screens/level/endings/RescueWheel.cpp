/*
 * Runs a prize wheel as a small state machine stepped by the fixed update: idle drift, spin,
 * flash, close. Open must come first, because the spin plays its sounds through the board and ends
 * by calling the callback that Open stores. StartSpin only sets the speeds; OnFixedStep then turns
 * the wheel and brakes it until StopSpin picks the prize from the resting angle. A nonzero
 * highlight end time marks the flash, after which the wheel hides itself and pays.
 */
#include "screens/level/endings/RescueWheel.h"

#include "board/Board.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

constexpr float defaultWheelRotateAngle = -0.3f;
constexpr float baseWheelSpinAngle = 20;
constexpr float minWheelSpinDamperDelta = 0.0009f;
constexpr float maxWheelSpinDamperDelta = 0.0041f;
constexpr float wheelSoundAngleDelta = 45;
constexpr int segmentAngle = 90;

constexpr Color prizeBaseColor = Color::White();
constexpr Color prizeHighlightColor{1, 0.55f, 0, 1};
constexpr float prizeHighlightPingPongFactor = 8;
constexpr double prizeHighlightDeltaTime = 1;

constexpr float wheelSide = 480;
constexpr float prizeSide = 124;
constexpr float prizeDistance = 130;

} // namespace

// The segments run clockwise from the top, and each prize stands upright when it is under the pointer.
RescueWheel::RescueWheel() : Modal(640, defaultOrder + 1) {
    AddTitle("spin for bonus moves!");
    auto stand = Ui(card).Stack().Pad({0, 0, 18, 0});
    auto wheel = stand.Picture("spinWheelImage", Sprite("level/wheel"), wheelSide);
    spinWheelImage = wheel;
    for (const unsigned moves : spinPrizeValues) {
        // The count of prizes already added is this prize's index, so the angle must be worked out
        // before the push_back below: -45 for the first, -135 for the second. Prize 0 therefore
        // stands under the pointer when the wheel is at 45.
        const float turn = -segmentAngle * (static_cast<float>(spinPrizeImages.size()) + 0.5f);
        auto prize = wheel.Add<Image>("spinPrizeImage", prizeBaseColor, prizeSide / 2).Size(prizeSide, prizeSide);
        prize.Pin(anchor::center, Rotated({0, prizeDistance}, turn))->SetRotation(turn);
        prize.Text("movesText").FontSize(62).Tint(palette::darkText)->SetText("+" + std::to_string(moves));
        spinPrizeImages.push_back(prize);
    }
    spinPointerImage = stand.Picture("spinPointerImage", Sprite("level/wheel_pointer"), 76).Pin(anchor::top, {0, 4});
    spinWheelButton = Ui(card)
                          .Button("spinWheelButton", "spin!", palette::green)
                          .Size(320, 84)
                          .OnClick({this, &RescueWheel::StartSpin});
}

void RescueWheel::Open(Ref<Board> newBoard, Callback<unsigned> onPrize) {
    board = newBoard;
    prizeCallback = std::move(onPrize);
    // Negative, so the wheel drifts counterclockwise, against the direction of the spin.
    wheelRotateAngle = defaultWheelRotateAngle;
    spinWheelButton->SetInteractable(true);
    SetActive(true);
}

void RescueWheel::StartSpin() {
    spinWheelButton->SetInteractable(false);
    spinInProgress = true;
    wheelRotateAngle = baseWheelSpinAngle;
    // The damper grows by this same delta each step, so the speed after n steps is 20 - delta *
    // n(n + 1) / 2. The random delta thus decides the prize: the wheel stops after about 99 steps
    // at the largest and about 211 at the smallest.
    wheelSpinDamper = wheelSpinDamperDelta = Random::Float(minWheelSpinDamperDelta, maxWheelSpinDamperDelta);
    wheelSoundAngle = 0;
}

void RescueWheel::OnFixedStep() {
    spinWheelImage->SetRotation(Repeat(spinWheelImage->Rotation() - wheelRotateAngle, 360));
    if (spinInProgress)
        Brake();
    if (prizeHighlightEndTime > 0)
        HighlightPrize();
}

void RescueWheel::Brake() {
    wheelRotateAngle -= wheelSpinDamper;
    if (wheelRotateAngle <= 0) {
        board->PlaySoundWheelClick();
        StopSpin();
        return;
    }
    wheelSpinDamper += wheelSpinDamperDelta;
    wheelSoundAngle += wheelRotateAngle;
    // At almost 20 degrees a step the first click comes on the third step. The excess over 45 is
    // dropped, so clicks thin out as the wheel slows.
    if (wheelSoundAngle >= wheelSoundAngleDelta) {
        wheelSoundAngle = 0;
        board->PlaySoundWheelClick();
    }
}

std::size_t RescueWheel::SegmentAt(int angle) {
    // A border belongs to the segment before it: 90 gives 89 / 90 = 0 and 91 gives 1. The max
    // keeps 0 in segment 0, and the min keeps the index within the prizes.
    return std::min<std::size_t>(std::max(angle - 1, 0) / segmentAngle, spinPrizeValues.size() - 1);
}

void RescueWheel::StopSpin() {
    wheelRotateAngle = 0;
    spinInProgress = false;
    // Rounding can turn 359.6 into 360, which pays the last segment and is then nudged back to
    // 359.
    const int angle = RoundToInt(spinWheelImage->Rotation());
    prizeIndex = SegmentAt(angle);

    // A wheel that stops on a border is nudged into the segment that it pays.
    if (angle % segmentAngle == 0)
        spinWheelImage->SetRotation(static_cast<float>(angle == 0 ? 1 : angle - 1));
    StartSpinPrizeHighlight();
}

void RescueWheel::StartSpinPrizeHighlight() {
    prizeHighlightEndTime = Time::Now() + prizeHighlightDeltaTime;
}

void RescueWheel::HighlightPrize() {
    if (Time::IsReached(prizeHighlightEndTime)) {
        StopSpinPrizeHighlight();
        return;
    }
    const auto secondsLeft = static_cast<float>(prizeHighlightEndTime - Time::Now());
    // Eight ramps in the one second, so four full flashes that start and end on the base colour.
    const float flash = PingPong(secondsLeft * prizeHighlightPingPongFactor, 1);
    spinPrizeImages[prizeIndex]->SetColor(Lerp(prizeBaseColor, prizeHighlightColor, flash));
}

void RescueWheel::StopSpinPrizeHighlight() {
    prizeHighlightEndTime = 0;
    spinPrizeImages[prizeIndex]->SetColor(prizeBaseColor);
    SetActive(false);
    // The callback is taken out of the member before it runs, so it runs once and may open the
    // wheel again with a new one.
    std::exchange(prizeCallback, {})(spinPrizeValues[prizeIndex]);
}

} // namespace flonk
