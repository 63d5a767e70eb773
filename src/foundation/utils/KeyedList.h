#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data/Json.h"

namespace flonk {

// A stored list whose entries are found by a text: one of their fields or methods. An entry keeps its place when it is
// replaced.
template <class Entry, auto key>
class KeyedList {
public:
    std::optional<Entry> Get(const std::string& wanted) const {
        const auto found = positions.find(wanted);
        return found == positions.end() ? std::nullopt : std::optional(entries[found->second]);
    }

    void Set(const Entry& entry) { FindOrAdd(entry) = entry; }

    // The entry with the same key as this one, which is added if there is none.
    Entry& FindOrAdd(const Entry& fresh) {
        const auto [place, isNew] = positions.try_emplace(std::invoke(key, fresh), entries.size());
        if (isNew)
            entries.push_back(fresh);
        return entries[place->second];
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    // Of two stored entries with one key, the later counts.
    friend void VisitValue(FieldVisitor& visitor, KeyedList& list) {
        VisitValue(visitor, list.entries);
        if (!visitor.IsReading())
            return;
        list.positions.clear();
        for (std::size_t position = 0; position < list.entries.size(); ++position)
            list.positions[std::invoke(key, list.entries[position])] = position;
    }

private:
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> positions;
};

} // namespace flonk
