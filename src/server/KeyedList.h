#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data/Json.h"

namespace flonk {

// A stored list whose entries are found by one of their texts. An entry keeps its place when it is replaced.
template <class Entry, std::string Entry::*key>
class KeyedList {
public:
    std::optional<Entry> Get(const std::string& wanted) const {
        const auto found = positions.find(wanted);
        return found == positions.end() ? std::nullopt : std::optional(entries[found->second]);
    }

    void Set(Entry entry) {
        const auto [place, isNew] = positions.try_emplace(entry.*key, entries.size());
        if (isNew)
            entries.emplace_back();
        entries[place->second] = std::move(entry);
    }

    // Of two stored entries with one key, the later counts.
    friend void VisitValue(FieldVisitor& visitor, KeyedList& list) {
        VisitValue(visitor, list.entries);
        if (!visitor.IsReading())
            return;
        list.positions.clear();
        for (std::size_t position = 0; position < list.entries.size(); ++position)
            list.positions[list.entries[position].*key] = position;
    }

private:
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> positions;
};

} // namespace flonk
