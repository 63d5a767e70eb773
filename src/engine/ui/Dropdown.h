#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/ControlColors.h"

namespace flonk {

class Canvas;
class Label;

// Shows one of several texts, and opens a list of them all over the rest of the screen when it is clicked.
class Dropdown : public Control {
public:
    explicit Dropdown(std::vector<std::string> options = {}, ControlColors colors = {});

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> newOptions);

    // The index of the chosen option.
    int Value() const { return value; }
    void SetValue(int index); // notifies of a change, as a choice does
    void SetValueSilently(int index);

    void OnHidden() override { Close(); }
    void Render(Painter& painter) override;

    ListenerList<int> changed;

protected:
    void Paint(Painter& painter) override;
    void OnClick() override { Open(); }

private:
    void Open();
    void Close();
    void AddOption(Widget& list, int index);

    ControlColors colors;
    std::vector<std::string> options;
    int value = 0;
    Ref<Label> captionText;
    Ref<Canvas> popup;
};

} // namespace flonk
