#pragma once

#include "kit/GlossButton.h"

namespace flonk {

// One of several sibling buttons that stand for the values of a setting. The one in force is lit.
class ChoiceButton : public GlossButton {
public:
    void OnPress();
    void OnShown() override { ShowChoice(); }

protected:
    explicit ChoiceButton(const std::string& englishTitle);

    virtual bool IsChosen() const = 0;
    virtual void Choose() = 0;

private:
    static constexpr Color baseColor = palette::navy;
    static constexpr Color activeColor = palette::green;

    void ShowChoice() { SetColor(IsChosen() ? activeColor : baseColor); }
};

} // namespace flonk
