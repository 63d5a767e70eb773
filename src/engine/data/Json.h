#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace flonk {

class AudioClip;
class Sprite;
struct Color;

// Reads or writes the JSON form of a record. A record lists its fields once, in the order in which
// they are written, and that one list serves both directions:
//
//     void Fields(FieldVisitor& field)
//     {
//         field("flavor", flavor);
//         field("stageCount", stageCount);
//     }
//
// A missing or null key leaves its field alone, an unknown key is ignored, and a value of the wrong
// type or out of range is an error. Any other type joins in by declaring, beside itself,
// `void VisitValue(FieldVisitor&, TheType&)`; see VisitByName for an asset stored as its name.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    template <class T>
    void operator()(std::string_view key, T& value) {
        if (!EnterField(key))
            return;
        VisitValue(*this, value);
        Leave();
    }

    // The rest is for the VisitValue functions.
    virtual bool IsReading() const = 0;
    virtual bool IsReadingText() const = 0;
    virtual void Value(bool& value) = 0;
    virtual void Value(int& value) = 0;
    virtual void Value(unsigned& value) = 0;
    virtual void Value(std::int64_t& value) = 0;
    virtual void Value(std::uint64_t& value) = 0;
    virtual void Value(float& value) = 0;
    virtual void Value(double& value) = 0;
    virtual void Value(std::string& value) = 0;

    virtual void BeginRecord() = 0;
    virtual void EndRecord() = 0;
    // The keys of the record being read, in name order.
    virtual std::vector<std::string> Keys() const = 0;
    // Takes the length of the list in memory and gives the length to walk.
    virtual std::size_t BeginList(std::size_t size) = 0;
    virtual void EndList() = 0;
    virtual bool EnterField(std::string_view key) = 0;
    virtual void EnterElement(std::size_t index) = 0;
    virtual void Leave() = 0;
};

template <class T>
concept JsonScalar = requires(FieldVisitor& visitor, T& value) {
    visitor.Value(value);
};

template <class T>
concept JsonRecord = requires(FieldVisitor& visitor, T& record) {
    record.Fields(visitor);
};

// {"r":1,"g":0.5,"b":0,"a":1}; a file written by hand may also say "#ff8000" or "#ff8000ff".
void VisitValue(FieldVisitor& visitor, Color& color);
// {"x":1,"y":2}
void VisitValue(FieldVisitor& visitor, Vec2& point);
// An asset is its path; "" is none.
void VisitValue(FieldVisitor& visitor, Sprite& sprite);
void VisitValue(FieldVisitor& visitor, AudioClip& clip);

template <JsonScalar T>
void VisitValue(FieldVisitor& visitor, T& value) {
    visitor.Value(value);
}

template <JsonRecord T>
void VisitValue(FieldVisitor& visitor, T& record) {
    visitor.BeginRecord();
    record.Fields(visitor);
    visitor.EndRecord();
}

template <class T>
void VisitValue(FieldVisitor& visitor, std::vector<T>& list) {
    const std::size_t size = visitor.BeginList(list.size());
    if (visitor.IsReading())
        list = std::vector<T>(size);
    for (std::size_t index = 0; index < size; ++index) {
        visitor.EnterElement(index);
        VisitValue(visitor, list[index]);
        visitor.Leave();
    }
    visitor.EndList();
}

// An optional tells a key that was absent from one that was empty. Unset, it is written as empty.
template <class T>
void VisitValue(FieldVisitor& visitor, std::optional<T>& value) {
    if (visitor.IsReading())
        value.emplace();
    T empty{};
    VisitValue(visitor, value ? *value : empty);
}

// Reading always makes a new record, so a list that was read holds no null pointer.
template <class T>
void VisitValue(FieldVisitor& visitor, std::shared_ptr<T>& value) {
    if (visitor.IsReading())
        value = std::make_shared<T>();
    VisitValue(visitor, *(value ? value : std::make_shared<T>()));
}

// For an asset that is stored as its name: `load` turns a name that was read into the asset.
template <class T, class Load>
void VisitByName(FieldVisitor& visitor, T& asset, std::string name, Load load) {
    visitor.Value(name);
    if (visitor.IsReading())
        asset = name.empty() ? T{} : load(name);
}

namespace detail {

using VisitFunction = void (*)(FieldVisitor&, void*);

template <class T>
void VisitErased(FieldVisitor& visitor, void* value) {
    VisitValue(visitor, *static_cast<T*>(value));
}

std::string WriteJson(VisitFunction visit, void* value);
bool ReadJson(std::string_view text, VisitFunction visit, void* value, std::string& error);

} // namespace detail

// Compact JSON with every field, in declared order.
template <class T>
std::string ToJson(const T& record) {
    // Fields() is not const because it also reads; the writer changes nothing.
    return detail::WriteJson(detail::VisitErased<T>, const_cast<T*>(&record));
}

// Tests print a record that they compare as its JSON.
template <class T>
requires requires(T& record, FieldVisitor& field) {
    record.Fields(field);
}
void PrintTo(const T& record, std::ostream* out) {
    *out << ToJson(record);
}

// Reads the text over the record. On failure (an empty text is one) the record stays as it was and
// `error` says what is wrong, and at which key.
template <class T>
bool FromJson(std::string_view text, T& record, std::string& error) {
    T result = record;
    if (!detail::ReadJson(text, detail::VisitErased<T>, &result, error))
        return false;
    record = std::move(result);
    return true;
}

template <class T>
bool FromJson(std::string_view text, T& record) {
    std::string error;
    return FromJson(text, record, error);
}

} // namespace flonk
