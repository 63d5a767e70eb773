#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widget.h"

// What the current scene shows, by the names of its widgets. Of several with one name, the last counts.
namespace flonk::OnScreen {

// None unless it is shown.
Ref<Widget> Find(const std::string& name);
bool Has(const std::string& name);

// The text of a label, or of the first label inside a widget; "(hidden)" when no such widget is shown.
std::string TextOf(const std::string& name);

// The picture of an image, by its path below assets/art.
std::string SpriteOf(const std::string& name);

bool CanPress(const std::string& name);

// The texts shown inside a widget that stand on no control of their own, such as its titles, captions and notes;
// a button's words are its own. A scroll view is no such control. In the order of the tree.
std::vector<std::string> LooseTexts(const std::string& name);

// The names of the pictures shown inside a widget that stand on no control of their own, in the order of the tree.
std::vector<std::string> LoosePictures(const std::string& name);

} // namespace flonk::OnScreen
