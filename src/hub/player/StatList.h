#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data/Json.h"

namespace flonk {

// A list of the save record, with its entries found by key. Of two stored entries with one key the later counts, and
// the earlier is kept as it is.
template <class Spec>
class StatList {
public:
    const Spec* Find(const std::string& key) const {
        const auto found = indexes.find(key);
        return found == indexes.end() ? nullptr : &entries[found->second];
    }

    // The entry with the same key as this one, which is added if there is none.
    Spec& FindOrAdd(const Spec& fresh) {
        const auto [place, isNew] = indexes.try_emplace(fresh.Key(), entries.size());
        if (isNew)
            entries.push_back(fresh);
        return entries[place->second];
    }

    void Store(const Spec& spec) { FindOrAdd(spec) = spec; }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }

    friend void VisitValue(FieldVisitor& visitor, StatList& list) {
        VisitValue(visitor, list.entries);
        if (!visitor.IsReading())
            return;
        list.indexes.clear();
        for (std::size_t i = 0; i < list.entries.size(); ++i)
            list.indexes[list.entries[i].Key()] = i;
    }

private:
    std::vector<Spec> entries;
    std::unordered_map<std::string, std::size_t> indexes;
};

} // namespace flonk
