/*
 * Wraps one text in a fixed binary frame and takes it out again. Wrap writes header, string
 * record, length, text and end mark, and Unwrap checks them in that same order. Each step of
 * Unwrap removes what it has read from the front of the view, so the steps cannot be reordered.
 */
#include "engine/data/StringEnvelope.h"

#include <cstdint>
#include <stdexcept>

namespace flonk::StringEnvelope {

namespace {

using namespace std::string_view_literals;

// Record type 0, root id 1, header id -1, version 1.0.
constexpr auto streamHeader = "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"sv;
// Record type 6, object id 1.
constexpr auto stringRecord = "\x06\x01\x00\x00\x00"sv;
constexpr auto messageEnd = "\x0B"sv;

void Expect(std::string_view& bytes, std::string_view expected, const char* fault) {
    if (!bytes.starts_with(expected))
        throw std::runtime_error(fault);
    bytes.remove_prefix(expected.size());
}

// Seven bits a byte, lowest first, in at most five bytes; the top bit says that more follow.
std::uint64_t TakeLength(std::string_view& bytes) {
    std::uint64_t length = 0;
    for (int shift = 0; shift < 35 && !bytes.empty(); shift += 7) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        // A length of 300 arrives as 0xAC 0x02: the first byte gives 44, then 2 << 7 adds 256.
        length |= std::uint64_t{byte & 0x7Fu} << shift;
        if (byte < 0x80)
            return length;
    }
    throw std::runtime_error("the stream's length is malformed");
}

} // namespace

std::string Wrap(std::string_view text) {
    // Built from a view, whose known size keeps the zero bytes inside the header.
    std::string bytes(streamHeader);
    bytes += stringRecord;
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7)
        bytes += static_cast<char>(0x80 | (length & 0x7F));
    // The last byte has its top bit clear, which ends the number for TakeLength; a length below
    // 128 is this byte alone.
    bytes += static_cast<char>(length);
    return bytes.append(text).append(messageEnd);
}

std::string Unwrap(std::string_view bytes) {
    Expect(bytes, streamHeader, "not a serialisation stream");
    Expect(bytes, stringRecord, "the stream's root object is not a text");
    const std::uint64_t length = TakeLength(bytes);
    // Must precede the calls below: substr would quietly shorten the text, and remove_prefix past
    // the end is undefined.
    if (length > bytes.size())
        throw std::runtime_error("the stream is cut short");
    std::string text(bytes.substr(0, length));
    bytes.remove_prefix(length);
    Expect(bytes, messageEnd, "the stream has no end record");
    return text;
}

} // namespace flonk::StringEnvelope
