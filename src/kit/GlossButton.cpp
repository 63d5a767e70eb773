/*
 * Draws a button in layers and builds its icon, title and subtitle on demand. OnFrame moves one
 * number, give, between 0 and 1, and Render and Paint derive the shrinking and sinking from it.
 * Once a squeeze exists, give goes to 0 and the squeeze takes over the pressed look.
 */
#include "kit/GlossButton.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Time.h"
#include "foundation/components/ButtonSqueeze.h"
#include "hub/language/LanguageLocalizer.h"
#include "kit/Typography.h"

namespace flonk {
namespace {

constexpr float lip = 6;
constexpr float sink = 4;
constexpr float giveSeconds = 0.06f;

} // namespace

GlossButton::GlossButton(Color face, const std::string& englishTitle) : Button(face, 18) {
    SetLayout(Layout::Row(12, {20, 20, 6, 6 + lip}));
    EditSizing().min.y = 72;
    tints = {.pressed = Color::Gray(0.9f), .disabled = Color()};
    if (!englishTitle.empty())
        SetLocalizedText(TitleText(), englishTitle);
}

Widget& GlossButton::TextColumn() {
    if (!textColumn)
        textColumn = Add<Widget>("textColumn", Layout::Column());
    return *textColumn;
}

Ref<Label> GlossButton::AddText(const std::string& name, float fontSize) {
    const auto label = TextColumn().Add<Label>(name, "", FittingText(fontSize));
    label->shadowColor = Color::Black().WithAlpha(0.25f);
    return label;
}

Ref<Label> GlossButton::TitleText() {
    if (!titleText) {
        titleText = AddText("titleText", 28);
        // Puts the title above the subtitle even if the subtitle was asked for first.
        titleText->SetSiblingIndex(0);
    }
    return titleText;
}

Ref<Label> GlossButton::SubtitleText() {
    if (!subtitleText)
        subtitleText = AddText("subtitleText", 19);
    return subtitleText;
}

Ref<Image> GlossButton::IconImage() {
    if (!iconImage) {
        iconImage = Add<Image>("iconImage");
        iconImage->SetSize({36, 36});
        iconImage->SetSiblingIndex(0);
        // The icon and the squeeze may be made in either order, so whichever comes second links
        // the two.
        if (squeeze)
            squeeze->iconImage = iconImage;
    }
    return iconImage;
}

Ref<ButtonSqueeze> GlossButton::Squeeze() {
    if (!squeeze) {
        squeeze = Add<ButtonSqueeze>("squeeze");
        squeeze->iconImage = iconImage;
    }
    return squeeze;
}

void GlossButton::OnFrame() {
    const bool gives = IsPressed() && !squeeze;
    give = MoveTowards(give, gives ? 1.0f : 0.0f, Time::RealDelta() / giveSeconds);
}

void GlossButton::Render(Painter& painter) {
    const Vec2 middle = Bounds().Center();
    const float scale = 1 - 0.03f * give;
    // Scaling about the middle needs this offset: at a scale of 0.97, a middle of 100 goes to 97
    // and is moved back by 3.
    painter.Concat(Affine::From(middle * (1 - scale), 0, Vec2(scale)));
    if (painter.CanSee(Bounds().Grown(20)))
        Paint(painter);
    // Comes after Paint, so that only the children move; the face has already sunk by the same
    // amount.
    painter.Concat(Affine::From({0, -sink * give}));
    painter.Fade(IsInteractable() || squeeze ? 1 : 0.5f);
    RenderChildren(painter);
}

void GlossButton::Paint(Painter& painter) {
    const Rect bounds = Bounds();
    // Half the face's shorter side is the limit, which leaves out the lip: a height of 72 allows
    // up to 33.
    const float radius = std::min(cornerRadius, (std::min(bounds.Width(), bounds.Height()) - lip) / 2);
    Color color = GetColor() * StateTint();
    if (!IsInteractable())
        color = Lerp(color, palette::slate, 0.94f);
    else if (IsHovered() && !IsHeld())
        color = Lerp(color, Color::White(), 0.1f);

    if (glowColor.a > 0) {
        const float pulse = EaseInOut(PingPong(static_cast<float>(Time::Real()) * 1.2f, 1));
        painter.FillSoft(bounds.Grown(3), radius + 3, 12, glowColor.WithAlpha(glowColor.a * Lerp(0.55f, 1, pulse)));
    }
    // The two insets always add up to the lip, so the face slides down without changing its
    // height. Fully pressed, 2 of the lip's 6 remain.
    const Rect face = Insets(0, 0, sink * give, lip - sink * give).Inside(bounds);
    painter.FillRounded({bounds.min, {bounds.max.x, face.max.y - 2}}, radius, color * Color::Gray(0.58f));
    painter.FillRounded(face, radius, color);

    Rect gloss = face.Grown(-4);
    // The shine starts just below the middle of the face and is at most 44 high, so it doesn't
    // stretch over a tall button.
    gloss.min.y = std::max(face.Center().y - 4, gloss.max.y - 44);
    const Gradient shine{Color().WithAlpha(0.32f * color.a), Color().WithAlpha(0)};
    painter.FillRounded(gloss, std::max(0.0f, radius - 4), shine);
}

} // namespace flonk
