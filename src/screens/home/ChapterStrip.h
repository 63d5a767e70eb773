#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

class ScrollView;
struct ChapterEntry;

// The whole level column in small, beside it: a coloured cell for each entry, and a frame around those in view.
class ChapterStrip : public Widget {
public:
    explicit ChapterStrip(Ref<ScrollView> column);

    void ShowEntries(const std::vector<ChapterEntry>& entries);

protected:
    void Paint(Painter& painter) override;

private:
    Ref<ScrollView> column;
};

} // namespace flonk
