#pragma once

#include "engine/ui/Image.h"
#include "kit/Palette.h"

namespace flonk {

// A progress bar in a dark track, which fills smoothly. Its colour is the fill's.
class Bar : public Image {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    explicit Bar(Color fill = palette::lime);

    // Above 1 the fill runs out of its track.
    float Fraction() const { return fraction; }
    void SetFraction(float value) { fraction = std::max(0.0f, value); }
    void SkipAnimation() { drawnFraction = fraction; }

    void OnFrame() override;

    Direction direction = Direction::LeftToRight;

protected:
    void Paint(Painter& painter) override;

private:
    float fraction = 0;
    float drawnFraction = 0;
};

} // namespace flonk
