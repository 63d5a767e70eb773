#pragma once

#include "editor/screen/ModeButton.h"
#include "editor_panels/widgets/ConfigIntegerPanelUI.h"
#include "editor_panels/widgets/LitButton.h"
#include "kit/Ui.h"

// The kit's parts at the size of the editor's narrow details column. Like Ui.h, this belongs in .cpp files.
namespace flonk::panelParts {

inline constexpr float gap = 8;
inline constexpr float controlHeight = 52;

Ui<Label> Caption(const UiParent& parent, const std::string& english);
Ui<Label> Note(const UiParent& parent, const std::string& name, const std::string& english = {});
Ui<Label> Warning(const UiParent& parent, const std::string& name, const std::string& english);

// A darker plate that holds one entry of a list together.
void MakeEntry(Panel& panel);

// The same under a title such as "warp 1". Gives the line that takes the entry's two buttons.
Ui<Widget> NumberedEntry(Panel& panel, const std::string& englishPrefix, int index);

Ui<GlossButton> Button(const UiParent& parent, const std::string& name, const std::string& english,
                       const std::string& icon, Color face = palette::blue);
Ui<GlossButton> DeleteButton(const UiParent& parent);
Ui<LitButton> Lit(const UiParent& parent, const std::string& name, const std::string& english,
                  const std::string& icon = {});
// A row's button for a mode of its own, such as showing its path in motion.
Ui<ModeButton> Mode(const UiParent& parent, const std::string& name, const std::string& english,
                    const std::string& icon);
Ui<Toggle> Switch(const UiParent& parent, const std::string& name, const std::string& english);

// A caption with a number stepper at its right.
Ui<ConfigIntegerPanelUI> Number(const UiParent& parent, const std::string& name, const std::string& english);

} // namespace flonk::panelParts
