#pragma once

#include "engine/ui/Image.h"

namespace flonk {

class Label;
struct KudoSpec;

// One line of a kudo list: a picture that pops in, and a text.
class KudoButton : public Widget {
public:
    static constexpr float height = 54;

    KudoButton();

    void Init(const KudoSpec& kudoSpec);

private:
    Ref<Image> kudoImage;
    Ref<Label> kudoText;
};

} // namespace flonk
