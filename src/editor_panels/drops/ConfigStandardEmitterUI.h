#pragma once

#include "editor_panels/widgets/PanelParts.h"
#include "hub/themes/ItemVocabulary.h"
#include "kit/ItemPicture.h"

namespace flonk {

// Shows what a standard drop or spawn spot gives: plain items of the six colours.
class ConfigStandardEmitterUI : public Widget {
public:
    ConfigStandardEmitterUI() : Widget(Layout::Column(panelParts::gap)) {
        const auto pictures = Ui(this).Row(2);
        for (const std::string& color : playableColors)
            pictures.Add<ItemPicture>("symbolImage", 50.0f)->Show("symbol", color);
    }
};

} // namespace flonk
