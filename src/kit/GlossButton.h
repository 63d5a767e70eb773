#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/Palette.h"

namespace flonk {

class ButtonSqueeze;

// The game's button: a glossy face on a lip, which gives when pressed and greys when it is not interactable. Its
// colour is its face. It holds a row of an icon and a title over a subtitle, each made when first asked for; other
// children join that row.
class GlossButton : public Button {
public:
    explicit GlossButton(Color face = palette::blue, const std::string& englishTitle = {});

    Ref<Label> TitleText();
    Ref<Label> SubtitleText();
    Ref<Image> IconImage();

    // Hands the pressed and the unusable looks to a squeeze: while the button is held its children shrink, and
    // while it is unusable its face greys and its icon dims to a fifth. Its state is then set through the squeeze.
    Ref<ButtonSqueeze> Squeeze();

    void OnFrame() override;
    void Render(Painter& painter) override;

    Color glowColor = Color::Clear(); // a pulsing halo that draws the eye

protected:
    void Paint(Painter& painter) override;

private:
    Widget& TextColumn();
    Ref<Label> AddText(const std::string& name, float fontSize);

    Ref<Image> iconImage;
    Ref<Widget> textColumn;
    Ref<Label> titleText;
    Ref<Label> subtitleText;
    Ref<ButtonSqueeze> squeeze;
    float give = 0;
};

} // namespace flonk
