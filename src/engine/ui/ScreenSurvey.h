#pragma once

#include <vector>

#include "engine/base/Rect.h"
#include "engine/scene/Ref.h"

namespace flonk {

class Widget;

// What a player could see at one moment: for tools and tests that read the screen.
class ScreenSurvey {
public:
    struct Entry {
        Ref<Widget> widget;
        Rect pixels; // as much of it as the masks and the window leave
    };

    ScreenSurvey();

    // The widgets in sight, from the back to the front. Those that lie behind others are among them.
    const std::vector<Entry>& Entries() const { return entries; }

    // What would take a press on the middle of an entry away from it, if anything.
    Ref<Widget> CoverOf(const Entry& entry) const;

private:
    void Visit(Widget& widget, Rect clip);

    std::vector<Entry> entries;
};

} // namespace flonk
