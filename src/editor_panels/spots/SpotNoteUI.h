#pragma once

#include "editor_panels/SpotPanelUI.h"

namespace flonk {

// The panel of a spot that has nothing to set, and only a line on what it does.
class SpotNoteUI : public SpotPanelUI {
public:
    explicit SpotNoteUI(const std::string& english) { AddNote(english); }
};

} // namespace flonk
