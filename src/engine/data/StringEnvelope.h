#pragma once

#include <string>
#include <string_view>

// An [MS-NRBF] serialisation stream whose root object is one text: the outer form of saved files.
namespace flonk::StringEnvelope {

std::string Wrap(std::string_view text);
// Throws std::runtime_error when the bytes are anything but such a stream.
std::string Unwrap(std::string_view bytes);

} // namespace flonk::StringEnvelope
