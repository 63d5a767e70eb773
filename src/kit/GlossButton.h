#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/Palette.h"

namespace flonk {

// The game's button: a glossy face on a lip, which gives when pressed and greys when it is not interactable. Its
// colour is its face. It holds a row of an icon and a title over a subtitle, each made when first asked for; other
// children join that row.
class GlossButton : public Button {
public:
    explicit GlossButton(Color face = palette::blue, const std::string& englishTitle = {});

    Ref<Label> TitleText();
    Ref<Label> SubtitleText();
    Ref<Image> IconImage();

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
    float give = 0;
};

} // namespace flonk
