#pragma once

#include "engine/ui/Image.h"

namespace flonk {

// An item as the active theme draws it, in a square: its colour's shape with its kind's mark on top.
class ItemPicture : public Image {
public:
    explicit ItemPicture(float side);

    void Show(const std::string& itemFlavor, const std::string& itemColor);

private:
    Ref<Image> overlayImage;
};

} // namespace flonk
