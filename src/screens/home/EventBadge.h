#pragma once

#include "engine/ui/Image.h"

namespace flonk {

// A timed event's mark on a level button: an empty coin that fills from below as the level's coins are banked.
class EventBadge : public Widget {
public:
    struct Face {
        Sprite sprite;
        Color color;
    };

    EventBadge();

    // The coin is whole once `banked` reaches `most`.
    void Show(Face full, Face empty, unsigned banked, unsigned most);

private:
    Ref<Image> festImageBg;
    Ref<Widget> festImageMask;
    Ref<Image> festImage;
};

} // namespace flonk
