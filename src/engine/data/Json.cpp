/*
 * Turns values into JSON text and back. One visit function describes a value's fields, and it
 * drives either a Writer, which appends text as it goes, or a Reader, which walks a parsed tree
 * and fills the value in. The Reader keeps a path from the root to the current node, both to find
 * its place and to name it when something is wrong. Faults travel as exceptions inside and leave
 * ReadJson as false with a short message.
 */
#include "engine/data/Json.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace flonk {

namespace {

using Node = nlohmann::json;

// Far beyond any record of ours; a text that goes further is an attack, not data.
constexpr int maxDepth = 64;
constexpr std::size_t maxListLength = 100'000;
constexpr std::size_t maxErrorLength = 200;

// Builds compact text in the order of the visits. Entering writes the comma and key, so leaving
// has nothing to do.
class Writer final : public FieldVisitor {
public:
    std::string text;

    bool IsReading() const override { return false; }
    bool IsReadingText() const override { return false; }
    void Value(bool& value) override { text += value ? "true" : "false"; }
    void Value(int& value) override { text += std::to_string(value); }
    void Value(unsigned& value) override { text += std::to_string(value); }
    void Value(std::int64_t& value) override { text += std::to_string(value); }
    void Value(std::uint64_t& value) override { text += std::to_string(value); }
    void Value(float& value) override { WriteReal(value); }
    void Value(double& value) override { WriteReal(value); }
    void Value(std::string& value) override { WriteString(value); }

    void BeginRecord() override { text += '{'; }
    void EndRecord() override { text += '}'; }
    std::vector<std::string> Keys() const override { return {}; }
    void EndList() override { text += ']'; }
    void Leave() override {}

    std::size_t BeginList(std::size_t size) override {
        text += '[';
        return size;
    }

    bool EnterField(std::string_view key) override {
        // Only a record that has just begun ends in '{', since a text value ends in its closing
        // quote. So no count of fields is needed, but BeginRecord() must have come first.
        if (text.back() != '{')
            text += ',';
        WriteString(key);
        text += ':';
        return true;
    }

    void EnterElement(std::size_t index) override {
        if (index > 0)
            text += ',';
    }

private:
    // The shortest text that reads back as the same number. JSON has none for an infinity.
    template <class Real>
    void WriteReal(Real value) {
        // An infinity or a NaN is written as 0.0.
        const std::string digits = fmt::to_string(std::isfinite(value) ? value : 0);
        text += digits;
        // Marks the number as real: 5 becomes 5.0, while 0.5 and 1e+20 stay as they are.
        if (digits.find_first_of(".e") == std::string::npos)
            text += ".0";
    }

    void WriteString(std::string_view value) {
        // The library does the quoting and escaping. Bytes that are not valid UTF-8 become the
        // replacement character, where the default handler would throw.
        text += Node(value).dump(-1, ' ', false, Node::error_handler_t::replace);
    }
};

// Every visit acts on the node at the end of the path. Entering a field or an element adds a step
// and Leave() removes it, so the two must pair up. The steps point into the parsed tree, which
// must outlive the reader.
class Reader final : public FieldVisitor {
public:
    explicit Reader(const Node& root) : path{{&root, {}, 0}} {}

    bool IsReading() const override { return true; }
    bool IsReadingText() const override { return Current().is_string(); }
    void Value(bool& value) override { Take(value, Current().is_boolean(), "true or false"); }
    void Value(int& value) override { TakeWhole(value); }
    void Value(unsigned& value) override { TakeWhole(value); }
    void Value(std::int64_t& value) override { TakeWhole(value); }
    void Value(std::uint64_t& value) override { TakeWhole(value); }
    void Value(double& value) override { Take(value, Current().is_number(), "a number"); }
    void Value(std::string& value) override { Take(value, Current().is_string(), "a text"); }

    void Value(float& value) override {
        double wide = value;
        Value(wide);
        // The shortest text of the largest float is a hair above it, so the test is on the result.
        value = static_cast<float>(wide);
        if (!std::isfinite(value))
            Fail("a number in range");
    }

    void BeginRecord() override {
        // A null element passes as a record without fields: find() on it gives end(), so each
        // field keeps the value it had.
        if (!Current().is_object() && !IsNullElement())
            Fail("an object");
    }

    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& item : Current().items())
            keys.push_back(item.key());
        return keys;
    }

    std::size_t BeginList(std::size_t) override {
        if (!Current().is_array() && !IsNullElement())
            Fail("a list");
        // Checked before the size is returned, so the caller never gets to make room for an
        // oversized list. A null element has size 0.
        if (Current().size() > maxListLength)
            Fail("a shorter list");
        return Current().size();
    }

    bool EnterField(std::string_view key) override {
        const auto found = Current().find(key);
        // A missing or null field leaves the path alone, so no Leave() may follow. As null fields
        // are not entered, a null below the root can only be a list element, which IsNullElement()
        // relies on.
        if (found == Current().end() || found->is_null())
            return false;
        path.push_back({&*found, key, 0});
        return true;
    }

    void EnterElement(std::size_t index) override { path.push_back({&Current()[index], {}, index}); }
    void Leave() override { path.pop_back(); }
    void EndRecord() override {}
    void EndList() override {}

private:
    // The key is a view, so the text given to EnterField() must last until Leave(). A step uses
    // either its key or its index, depending on whether its parent is an object or a list.
    struct Step {
        const Node* node;
        std::string_view key;
        std::size_t index;
    };

    const Node& Current() const { return *path.back().node; }

    // A null in a list stands for an element with its defaults.
    bool IsNullElement() const { return Current().is_null() && path.size() > 1; }

    template <class T>
    void Take(T& value, bool hasRightType, std::string_view expected) {
        // A null element leaves the value as it was, and any other mismatch throws.
        if (hasRightType)
            value = Current().get<T>();
        else if (!IsNullElement())
            Fail(expected);
    }

    template <class Whole>
    void TakeWhole(Whole& value) {
        Take(value, Fits<Whole>(Current()), "a whole number in range");
    }

    template <class Whole>
    static bool Fits(const Node& node) {
        // Tested first, because is_number_integer() is true for unsigned numbers as well, and one
        // above the signed 64-bit range would come out wrong from the branch below.
        if (node.is_number_unsigned())
            return std::in_range<Whole>(node.get<std::uint64_t>());
        if (node.is_number_integer())
            return std::in_range<Whole>(node.get<std::int64_t>());
        if (!node.is_number_float())
            return false;
        const double real = node.get<double>();
        // Whole numbers written as reals are accepted: 1e3 fits an int and 2.5 does not. The bound
        // must come before the cast, which is undefined for a real outside the 64-bit range. 3e9
        // passes the bound but then fits an unsigned and not an int.
        return real == std::floor(real) && std::abs(real) < 1e15 &&
               std::in_range<Whole>(static_cast<std::int64_t>(real));
    }

    // Names the place but never the value, which may be a secret.
    [[noreturn]] void Fail(std::string_view expected) const {
        std::string place;
        // Starts at 1 because the root has no name. A field "items", element 2 and its field
        // "name" give items[2].name, and a fault at the root itself gives no place.
        for (std::size_t depth = 1; depth < path.size(); ++depth) {
            if (path[depth - 1].node->is_array())
                place += fmt::format("[{}]", path[depth].index);
            else
                place += fmt::format("{}{}", place.empty() ? "" : ".", path[depth].key);
        }
        throw std::runtime_error(place.empty() ? fmt::format("expected {}", expected)
                                               : fmt::format("expected {} at \"{}\"", expected, place));
    }

    std::vector<Step> path;
};

// Counts open brackets outside strings before any parsing, so 64 levels pass and the 65th throws.
// Brackets that do not match are left for the parser to reject.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // A quote reached here is a real one, because a backslash inside a string also skips the
        // character after it. Without that, \" would seem to end the string, and brackets in the
        // rest of it would count.
        if (c == '"')
            inString = !inString;
        else if (inString)
            at += c == '\\';
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > maxDepth)
            throw std::runtime_error("nested too deeply");
    }
}

// The key nearest before a syntax error, which tells a person where to look.
std::string_view LastKeyBefore(std::string_view text, std::size_t position) {
    const std::size_t close = text.substr(0, position).rfind("\":");
    // Position 0 is ruled out because close - 1 would wrap round to the largest size.
    if (close == std::string_view::npos || close == 0)
        return {};
    // In {"ab": x} the closing quote is at 4 and the opening one at 1, which leaves the 2
    // characters from 2 on.
    const std::size_t open = text.rfind('"', close - 1);
    return open == std::string_view::npos ? std::string_view() : text.substr(open + 1, close - open - 1);
}

// The library's own messages quote the text, which may hold a secret.
Node Parse(std::string_view text) {
    CheckDepth(text);
    try {
        return Node::parse(text);
    } catch (const Node::parse_error& fault) {
        const std::string_view key = LastKeyBefore(text, fault.byte);
        throw std::runtime_error(fmt::format("not valid JSON at byte {}{}", fault.byte,
                                             key.empty() ? "" : fmt::format(", after \"{}\"", key)));
    }
}

} // namespace

std::string detail::WriteJson(VisitFunction visit, void* value) {
    Writer writer;
    visit(writer, value);
    return std::move(writer.text);
}

bool detail::ReadJson(std::string_view text, VisitFunction visit, void* value, std::string& error) {
    error.clear();
    try {
        const Node root = Parse(text);
        Reader reader(root);
        // Fills the value in place, so after a fault the fields already read keep their new
        // contents.
        visit(reader, value);
        return true;
    } catch (const std::exception& fault) {
        // The message may quote a key from the text, which can be of any length, so it is cut to
        // 200 bytes.
        error = std::string_view(fault.what()).substr(0, maxErrorLength);
        return false;
    }
}

} // namespace flonk
