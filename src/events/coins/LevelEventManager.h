#pragma once

#include "events/schedule/TimedEventManager.h"

namespace flonk {

// An event that is played inside levels, each of which gives only so much. All such events keep their counts in one
// list of the save record, and a new occurrence wipes it: the calendar must never run two of them at once.
class LevelEventManager : public TimedEventManager {
protected:
    using TimedEventManager::TimedEventManager;

    void InitActiveEvent() override;
};

} // namespace flonk
