/*
 * Lays out two arrows with a picture and a text between them. It knows no list and no index: an
 * arrow only notifies stepped with -1 or 1, and the owner answers by calling Show or ShowColor
 * with what is to be seen next.
 */
#include "editor_panels/widgets/ChoiceStepper.h"

#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "kit/Ui.h"

namespace flonk {

ChoiceStepper::ChoiceStepper(const std::string& stem, float height) {
    EditSizing().hugs = false;
    Ui(this).Gap(4);
    Ui(decButton).Named(stem + "DecButton").MinSize(0, 0).Size(46, height).OnClick({this, [this] {
                                                                                        stepped.Notify(-1);
                                                                                    }});
    Ui(incButton).Named(stem + "IncButton").MinSize(0, 0).Size(46, height).OnClick({this, [this] {
                                                                                        stepped.Notify(1);
                                                                                    }});

    const auto well = Ui(valueWell).AsRow(6).MinSize(0, 0).Height(height).Pad(5, 2);
    valueImage = well.Picture("valueImage", {}, 38).Hidden();
    // Puts the picture ahead of the text in the row.
    valueImage->SetSiblingIndex(0);
    Ui(valueText).FontSize(20).Wrap().Grow();
}

void ChoiceStepper::MakeHeading() {
    Ui(decButton).Tint(palette::orange);
    Ui(incButton).Tint(palette::orange);
    Ui(valueText).Named("configTitleText").FontSize(22).Tint(palette::gold);
}

void ChoiceStepper::Show(const std::string& text, Sprite picture, float rotation) {
    valueText->SetText(text);
    valueImage->SetSprite(picture);
    // The same image serves each entry, so colour and rotation are set anew lest those of the last
    // one linger.
    valueImage->SetColor(Color::White());
    valueImage->SetRotation(rotation);
    // Without a picture the image is hidden, and the text has the well to itself.
    valueImage->SetActive(static_cast<bool>(picture));
}

void ChoiceStepper::ShowColor(const std::string& color) {
    const bool isRandom = color == "random";
    valueText->SetText(Localize(color));
    valueImage->SetRotation(0);
    // An earlier Show without a picture may have hidden the image.
    valueImage->SetActive(true);
    // "red" is passed on as "symbol" with "red", while "random", which is no colour, becomes
    // "randomitem" with "symbol".
    GameManager::GetItemThemeManager().SetItemImageSprite(isRandom ? "randomitem" : "symbol",
                                                          isRandom ? "symbol" : color, valueImage, nullptr);
}

void ChoiceStepper::SetUsable(bool usable) {
    decButton->SetInteractable(usable);
    incButton->SetInteractable(usable);
}

} // namespace flonk
