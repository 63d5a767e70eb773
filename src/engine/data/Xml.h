#pragma once

#include <string>
#include <string_view>

#include "engine/data/Json.h"

namespace flonk {

// Writes a record as XML through the same field list as its JSON form: an element for each field, in declared order,
// with a list's members as "entry" elements. Only developers read it, so there is no reader.
namespace detail {
std::string WriteXml(std::string_view rootName, VisitFunction visit, void* value);
}

template <class T>
std::string ToXml(std::string_view rootName, const T& record) {
    // Fields() is not const because it also reads; the writer changes nothing.
    return detail::WriteXml(rootName, detail::VisitErased<T>, const_cast<T*>(&record));
}

} // namespace flonk
