#pragma once

#include "kit/Panel.h"

namespace flonk {

class Label;
struct FanfareSpec;

// One line of the fanfare screen: a picture, a headline and its small print.
class FanfareButton : public Panel {
public:
    static constexpr float height = 112;

    FanfareButton();

    void Init(const FanfareSpec& fanfareSpec);

private:
    Ref<Image> fanfareImage;
    Ref<Label> fanfareText;
    Ref<Label> detailText;
};

} // namespace flonk
