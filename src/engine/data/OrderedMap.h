#pragma once

#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/data/Json.h"

namespace flonk {

// A map that is walked in the order in which its keys were first added, so that a seed always
// gives the same game. It has the standard containers' interface. Lookups take constant time and
// erasing takes linear time; adding or erasing invalidates iterators and references.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) {
        for (const auto& [key, value] : initial)
            emplace(key, value);
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    bool contains(const Key& key) const { return positions.contains(key); }
    iterator find(const Key& key) { return begin() + PositionOf(key); }
    const_iterator find(const Key& key) const { return begin() + PositionOf(key); }
    Value& at(const Key& key) { return entries[positions.at(key)].second; }
    const Value& at(const Key& key) const { return entries[positions.at(key)].second; }
    Value& operator[](const Key& key) { return emplace(key, Value{}).first->second; }

    // The key's value, or null.
    Value* Find(const Key& key) { return contains(key) ? &at(key) : nullptr; }
    const Value* Find(const Key& key) const { return contains(key) ? &at(key) : nullptr; }
    Value ValueOr(const Key& key, Value fallback = {}) const { return contains(key) ? at(key) : fallback; }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(size());
        for (const auto& entry : entries)
            keys.push_back(entry.first);
        return keys;
    }

    // Adds the pair unless the key is taken; the flag says whether it did.
    std::pair<iterator, bool> emplace(const Key& key, Value value) {
        const auto [position, isNew] = positions.try_emplace(key, entries.size());
        if (isNew)
            entries.emplace_back(key, std::move(value));
        return {begin() + position->second, isNew};
    }

    bool erase(const Key& key) {
        const std::size_t erased = PositionOf(key);
        if (erased == size())
            return false;
        positions.erase(key);
        entries.erase(begin() + erased);
        for (std::size_t position = erased; position < size(); ++position)
            positions[entries[position].first] = position;
        return true;
    }

    void clear() {
        entries.clear();
        positions.clear();
    }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    std::size_t PositionOf(const Key& key) const {
        const auto found = positions.find(key);
        return found == positions.end() ? size() : found->second;
    }

    std::vector<value_type> entries;
    std::unordered_map<Key, std::size_t> positions;
};

// A map with text keys is a JSON object. It is written in its own order and read in name order.
template <class Value>
void VisitValue(FieldVisitor& visitor, OrderedMap<std::string, Value>& map) {
    visitor.BeginRecord();
    if (visitor.IsReading()) {
        map.clear();
        for (const std::string& key : visitor.Keys())
            map.emplace(key, Value{});
    }
    for (auto& [key, value] : map)
        visitor(key, value);
    visitor.EndRecord();
}

} // namespace flonk
