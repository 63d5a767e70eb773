#pragma once

#include <string>

#include "engine/scene/Ref.h"

namespace flonk {

class ConfigItemUI;
class Node;

// Adds the settings panel of a kind of item; none for a kind that has no such panel.
Ref<ConfigItemUI> AddItemPanel(Node& parent, const std::string& itemFlavor);

} // namespace flonk
