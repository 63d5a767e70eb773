#pragma once

#include "kit/Panel.h"

namespace flonk {

class Label;

// A message with a button that dismisses it: a level's hint, or the editor's guidance and complaints. Add it hidden.
class ValidationMessageUI : public Panel {
public:
    explicit ValidationMessageUI(Color fill = palette::card);

    void SetCallbacks(VoidDelegate preShow, VoidDelegate postHide);

    // An empty message keeps the last one. The cancel callback runs only if the player dismisses the panel.
    void Show(const std::string& validationMessage, bool autoHide, VoidDelegate onCancel = {});
    void Hide();
    void CancelButtonPressed();

    void OnFixedStep() override;

private:
    Ref<Label> validationMessageText;
    VoidDelegate preShowCallback;
    VoidDelegate postHideCallback;
    VoidDelegate cancelCallback;
    double autoHideResetTime = 0;
};

} // namespace flonk
