#pragma once

#include "engine/draw/Screen.h"
#include "engine/ui/Widget.h"

namespace flonk {

// Makes its parent widget a little lower on a screen whose bottom edge is not safe to use.
class SafeAreaHelper : public Node {
public:
    void OnCreate() override {
        const Ref<Widget> widget = Parent().As<Widget>();
        if (widget && Screen::SafeArea().max.y < Screen::Size().y)
            widget->SetHeight(widget->Height() - 10);
    }
};

} // namespace flonk
