#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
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

namespace detail {

// What a reading of a folder found, with the faults to log.
struct SpecListReading {
    EventSpecList specs;
    std::vector<std::string> faults;
};

using SpecListReader = SpecListReading (*)(const std::string& folder);

template <class Spec>
SpecListReading ReadSpecList(const std::string& folder) {
    SpecListReading reading;
    for (const std::string& name : Resources::List(folder)) {
        const std::string path = folder + '/' + name;
        std::vector<std::shared_ptr<Spec>> file;
        std::string error;
        try {
            if (const auto text = Resources::LoadText(path + ".json"); text && !FromJson(*text, file, error))
                reading.faults.push_back(fmt::format("Resources.Load cannot read {}: {}", path, error));
        } catch (const std::exception& fault) {
            reading.faults.push_back(fmt::format("Resources.Load cannot read {}: {}", path, fault.what()));
        }
        reading.specs.insert(reading.specs.end(), file.begin(), file.end());
    }
    return reading;
}

void StartReading(const std::string& folder, SpecListReader reader);
std::optional<SpecListReading> TakeEarlyReading(const std::string& folder, SpecListReader reader);

} // namespace detail

// Reads the folder's occurrences on another thread, for its manager to take when the hub is built; the game starts
// this before its window opens. A reading of another kind of spec, or one that nobody takes, ends at the next reset.
template <class Spec>
void StartReadingSpecList(const std::string& folder) {
    detail::StartReading(folder, detail::ReadSpecList<Spec>);
}

// Each file of the folder holds a list of occurrences, since thousands of small files would slow the start.
template <class Spec>
EventSpecList LoadSpecListFromResources(std::string_view folderName) {
    const std::string folder(folderName);
    auto reading = detail::TakeEarlyReading(folder, detail::ReadSpecList<Spec>);
    if (!reading)
        reading = detail::ReadSpecList<Spec>(folder);
    for (const std::string& fault : reading->faults)
        LogError("{}", fault);
    return std::move(reading->specs);
}

} // namespace flonk
