#pragma once

#include "kit/Ui.h"

// The developer tools are in English only, so they make their texts with these in place of the kit's own methods.
namespace flonk::dev {

Ui<Label> Text(Ref<Widget> parent, const std::string& name, const std::string& text = {});
Ui<GlossButton> Button(Ref<Widget> parent, const std::string& name, const std::string& text, Listener<> onClick,
                       Color face = palette::navy);

// A row that starts with a text.
Ui<Widget> Row(Ref<Widget> parent, const std::string& text);

// A line of a list: a number, which is blank for 0, and a text.
Ui<GlossButton> ListButton(Ref<Widget> parent, const std::string& name, unsigned number, const std::string& text,
                           Listener<> onClick);

} // namespace flonk::dev
