#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Resources.h"

namespace flonk {

// One occurrence of a timed event. The baker writes them from assets/Events/calendar.py.
struct EventSpec {
    std::string internalName;   // its own; the player's progress is stored under it
    std::string startTimestamp; // universal time
    std::string endTimestamp;

    void Fields(FieldVisitor& field) {
        field("internalName", internalName);
        field("startTimestamp", startTimestamp);
        field("endTimestamp", endTimestamp);
    }
};

using EventSpecList = std::vector<std::shared_ptr<const EventSpec>>;

// Each file of the folder holds a list of occurrences, since thousands of small files would slow the start.
template <class Spec>
EventSpecList LoadSpecListFromResources(std::string_view folder) {
    EventSpecList specs;
    for (const auto& file : Resources::LoadAll<std::vector<std::shared_ptr<Spec>>>(folder))
        specs.insert(specs.end(), file->begin(), file->end());
    return specs;
}

} // namespace flonk
