#pragma once

#include "editor_panels/widgets/Choices.h"
#include "engine/scene/Listeners.h"
#include "engine/ui/Widget.h"

namespace flonk {

class ChoiceStepper;
class Label;

// A captioned setting that steps through a list, round its ends, with a line on what the value does.
class ConfigChoiceUI : public Widget {
public:
    // What becomes of a stored value that the list lacks. A kept one looks like the first, which any step leads to.
    enum class Unlisted { TakeFirst, TakeLast, Keep };

    ConfigChoiceUI(const std::string& stem, const std::string& englishCaption, Choices choices, Unlisted unlisted);

    const std::string& GetValue() const { return value; }
    void SetValue(const std::string& storedValue);

    ListenerList<> changed; // by the player

private:
    int IndexOf(const std::string& wanted) const;
    void Step(int step);

    Choices choices;
    Unlisted unlisted;
    std::string value;
    Ref<ChoiceStepper> stepper;
    Ref<Label> descText;
};

} // namespace flonk
