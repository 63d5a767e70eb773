#pragma once

#include "engine/ui/Canvas.h"

namespace flonk {

class CalloutUI;
class HomeUI;
class ImageFader;

// Holds the home screen's callouts, of which a visit shows one at most, and the flash that comes before any
// announcement.
class Announcer : public Canvas {
public:
    explicit Announcer(Ref<HomeUI> homeUI);

    // Shows the first callout that is due. Only the first call of a visit does anything.
    void CheckCallouts();

    void AnimAnnouncement(VoidDelegate callback);

private:
    void AddCallouts();

    Ref<HomeUI> homeUI;
    Ref<ImageFader> announcementFader;
    std::vector<Ref<CalloutUI>> callouts; // in the order in which they are tried
    Ref<CalloutUI> calloutVersusChangesCanvas;
    bool checkedCallout = false;
};

} // namespace flonk
