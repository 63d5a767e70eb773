#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "foundation/utils/MathPath.h"
#include "kit/PanelButton.h"

namespace flonk {

class Board;
class Image;
class Label;
class SpriteRenderer;

// The counter of a timed event in the level's side panel: the event's name beside a coin that fills from below as
// the level's coins come in. What the player collects flies from the board into the coin. A press pauses the level for
// the event's card.
class EventLevelButton : public PanelButton {
public:
    static constexpr float reelTimeDelta = 0.6f;
    static constexpr float bezierMinOffset = -1;
    static constexpr float bezierMaxOffset = -3;

    EventLevelButton();

    // The world-space centre of the empty coin, where collected pieces fly.
    Vec2 GetTargetPos() const;

    void OnFixedStep() override;

protected:
    // Keeps the board and the callback, and shows the button painted in the event's colours.
    void Show(Ref<Board> board, VoidDelegate callback, const Gradient& logo, Sprite full, Sprite empty);

    // The coin is full once `count` reaches `most`; with a `most` of 0 it keeps its laid-out fill.
    void SetFill(unsigned count, unsigned most);

    // Flies the picture from where it is to the coin, after a wait. It arrives on the layer of the interface.
    void Reel(Ref<SpriteRenderer> sprite, double waitTime = 0);

    // Once for each picture that has arrived, in the step in which it does.
    virtual void OnReeled() = 0;

    void PlayArrivalSound(bool isLast) const;

    Ref<Label> logoText;
    Ref<Image> festImage;
    Ref<Widget> festImageMask;
    Ref<Image> festImageBg;
    Ref<Board> board;
    unsigned reeledCoinCount = 0;

private:
    struct ReelItemSpec {
        Ref<SpriteRenderer> spriteRenderer;
        MathPathBezierQuadratic path;
        double reelStartTime;
        double reelTime; // of arrival
    };

    void OnPress();

    VoidDelegate callback;
    std::vector<ReelItemSpec> reelItems;
};

} // namespace flonk
