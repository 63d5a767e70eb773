#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace flonk {

// The base of every tip. A tip lays out its own pictures and texts, and puts here those that depend on the theme or
// on the player; they are filled in when it is first shown. Any of them may be left out.
class TipPanelUI : public Widget {
public:
    void OnStart() override;
    void SillyNameButtonPressed();

    // Example items. Each is named after its colour, and its first child, if it has one, after its flavour.
    std::vector<Ref<Image>> symbolImages;

    // What the example makes, named in the same way, and what zapping it is worth.
    Ref<Image> resultImage;
    Ref<Image> resultOverlayImage;
    Ref<Label> resultScoreText;

    Ref<Label> playerNameText;
    Ref<Label> chapterNameText;
    Ref<Label> sillyNameText;

private:
    void PaintExamples();
    void PaintResult();
    void ShowPlayer();
};

} // namespace flonk
