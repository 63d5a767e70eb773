#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

// A bar with one segment for each item colour that has counted toward a total. It pulses once it is full.
class ProgressStrip : public Widget {
public:
    struct Segment {
        std::string color;
        unsigned count = 0;
    };

    ProgressStrip();

    // With a total of 0 the strip stays empty.
    void Show(std::vector<Segment> newSegments, unsigned newTotal);

protected:
    void Paint(Painter& painter) override;

private:
    std::vector<Segment> segments;
    unsigned total = 0;
    bool animProgressGrid = false;
};

} // namespace flonk
