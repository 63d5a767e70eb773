/*
 * Builds a modal from a frame that fits the screen and a card inside it, which the title, the
 * close button and a subclass's content all join. Showing the card starts its pop, and the shade
 * behind takes its strength from the card's pose, so the two appear together.
 */
#include "kit/Modal.h"

#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Animator.h"
#include "engine/ui/FitBox.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

Pose PopInPose(float t) {
    // The card is fully opaque after a third of the pop, while its size overshoots and settles.
    return {.scale = Vec2(0.8f + 0.2f * EaseOutBack(t)), .opacity = Clamp01(t * 3)};
}

constexpr AnimationState cardStates[] = {{"PopIn", 0.25f, PopInPose}};

// The plate that a modal's content stands on.
class Card : public Image {
public:
    Card() : Image(palette::card, 34) {
        SetLayout(Layout::Column(16, {32, 28}));
        animator = Add<Animator>("animator", cardStates);
        // Lets the pop play even while the game is paused.
        animator->UseRealTime();
    }

    void OnShown() override { animator->Play("PopIn"); }

protected:
    void Paint(Painter& painter) override {
        const Rect bounds = Bounds();
        const Color color = GetColor();
        painter.FillSoft(bounds.Moved({0, -10}), cornerRadius, 30, Color::Black().WithAlpha(0.45f));
        painter.FillRounded(bounds, cornerRadius, {Lerp(color, palette::sky, 0.12f), color * Color::Gray(0.75f)});
        painter.StrokeRounded(bounds, cornerRadius, 3, {Color().WithAlpha(0.4f), Color().WithAlpha(0.12f)});
    }

private:
    Ref<Animator> animator;
};

} // namespace

Modal::Modal(float cardWidth, int order) : Canvas(order) {
    blocksPointer = true;
    card = Ui(this).Add<FitBox>("cardFrame", anchor::center, Insets(28)).Add<Card>("card").Width(cardWidth);
}

Ref<Label> Modal::AddTitle(const std::string& english) {
    // The title keeps clear of the close button.
    return Ui(card).Stack().Pad(24, 0).Title("titleText", english);
}

Ref<GlossButton> Modal::AddCloseButton(Listener<> onClick, const std::string& name) {
    const auto button = Ui(card).IconButton(name, "close", palette::red, 60).Pin(anchor::topRight, {14, 14});
    // Half of what the lip leaves of the button's 60, so the face comes out round.
    button->cornerRadius = 27;
    button->clicked.Add(std::move(onClick));
    return button;
}

void Modal::Render(Painter& painter) {
    // Painted before the canvas, so that the shade lies beneath the card.
    painter.FillRect(Screen::WindowRect(), palette::shade.WithAlpha(palette::shade.a * card->GetPose().opacity));
    Canvas::Render(painter);
}

} // namespace flonk
