#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace flonk {

class EventButton;
class HomeTitle;

// Moves the timed events on while the home screen is open, and keeps their buttons in step: every ten seconds, and at
// once when the server's clock has been heard.
class EventButtons : public Node {
public:
    static constexpr double festTimerInterval = 10;

    explicit EventButtons(Ref<HomeTitle> title);

    // Buttons are updated in the order in which they join.
    void Join(Ref<EventButton> button);

    // At the start of a visit: the events follow the device's clock until the server's is known.
    void Init();

    // The next fixed step updates every button.
    void UpdateSoon() { nextFestTimerUpdate = 0; }

    void OnFixedStep() override;

private:
    struct Entry {
        Ref<EventButton> button;
        bool inited = false; // in this visit
    };

    void Update(Entry& entry);

    Ref<HomeTitle> title;
    std::vector<Entry> entries;
    double nextFestTimerUpdate = 0;
};

} // namespace flonk
