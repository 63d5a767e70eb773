#pragma once

#include "engine/scene/Listeners.h"
#include "engine/ui/Widget.h"
#include "screens/cards/cloud/LevelFlags.h"

namespace flonk {

class GlossButton;
class Label;
class Toggle;

// A switch for each of a shared level's flags, and buttons to cancel and to save. Saving is offered only while the
// switches differ from the saved flags; until then the English hint, if there is one, stands in brackets below.
class FlagForm : public Widget {
public:
    FlagForm(Listener<> onSave, Listener<> onCancel, std::string unchangedHint = {});

    void Preset(LevelFlags saved);
    void Lock(); // until the next Preset

    LevelFlags SavedFlags() const { return prevFlags; }
    LevelFlags ChosenFlags() const;

private:
    void FlagToggleValueChanged();
    void SetTogglesInteractable(bool on);

    Ref<Toggle> flagBrokenLevelToggle;
    Ref<Toggle> flagNaughtyLevelToggle;
    Ref<Toggle> flagNaughtyPlayerToggle;
    Ref<GlossButton> saveFlagButton;
    Ref<Label> saveFlagButtonStatusText;
    const std::string unchangedHint;
    LevelFlags prevFlags;
};

} // namespace flonk
