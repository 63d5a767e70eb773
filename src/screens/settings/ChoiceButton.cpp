/*
 * Applies a pressed choice first and then recolours the ChoiceButtons under the same parent, so
 * the light moves to the new one.
 */
#include "screens/settings/ChoiceButton.h"

namespace flonk {

ChoiceButton::ChoiceButton(const std::string& englishTitle) : GlossButton(baseColor, englishTitle) {
    clicked.Add({this, &ChoiceButton::OnPress});
}

void ChoiceButton::OnPress() {
    Choose();
    for (const auto& sibling : Parent()->FindAll<ChoiceButton>())
        sibling->ShowChoice();
}

} // namespace flonk
