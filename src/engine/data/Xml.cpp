/*
 * Builds an XML document in one string while a visit function walks a record's fields. Entering a
 * field or list entry pushes an element, its value or children are appended, and Leave pops it and
 * writes the closing tag. That stack gives both the indentation and the closing names, so enters
 * and leaves must pair up. The constructor opens the root and Finish closes it.
 */
#include "engine/data/Xml.h"

#include <vector>

#include <fmt/format.h>

namespace flonk {
namespace {

class XmlWriter final : public FieldVisitor {
public:
    explicit XmlWriter(std::string_view rootName) {
        text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
        Open(rootName);
    }

    std::string Finish() {
        // Closes the root, so everything inside it must have been left by now. The text is then
        // moved out, which leaves the writer spent.
        Leave();
        return std::move(text);
    }

    bool IsReading() const override { return false; }
    bool IsReadingText() const override { return false; }
    void Value(bool& value) override { text += value ? "true" : "false"; }
    void Value(int& value) override { text += std::to_string(value); }
    void Value(unsigned& value) override { text += std::to_string(value); }
    void Value(std::int64_t& value) override { text += std::to_string(value); }
    void Value(std::uint64_t& value) override { text += std::to_string(value); }
    // fmt writes the fewest digits that read back as the same value: 0.1f gives 0.1, where
    // std::to_string would give 0.100000.
    void Value(float& value) override { text += fmt::format("{}", value); }
    void Value(double& value) override { text += fmt::format("{}", value); }
    void Value(std::string& value) override { WriteEscaped(value); }

    void BeginRecord() override { BeginChildren(); }
    void EndRecord() override {}
    std::vector<std::string> Keys() const override { return {}; }
    void EndList() override {}

    std::size_t BeginList(std::size_t size) override {
        BeginChildren();
        return size;
    }

    bool EnterField(std::string_view key) override {
        Open(key);
        return true;
    }

    void EnterElement(std::size_t) override { Open("entry"); }

    void Leave() override {
        // Popped before indenting, so that the closing tag stands at the depth where Open wrote
        // the opening one. After a plain value it follows on the same line.
        const Element element = std::move(open.back());
        open.pop_back();
        if (element.hasChildren)
            Indent();
        text += "</" + element.name + ">\n";
    }

private:
    struct Element {
        std::string name;
        bool hasChildren = false;
    };

    void Open(std::string_view name) {
        Indent();
        text += fmt::format("<{}>", name);
        open.push_back({std::string(name)});
    }

    void BeginChildren() {
        open.back().hasChildren = true;
        text += '\n';
    }

    void Indent() { text.append(2 * open.size(), ' '); }

    // Looks at each character once, so the ampersands it adds are not escaped again.
    void WriteEscaped(std::string_view value) {
        for (const char c : value) {
            switch (c) {
            case '&': text += "&amp;"; break;
            case '<': text += "&lt;"; break;
            case '>': text += "&gt;"; break;
            case '"': text += "&quot;"; break;
            case '\'': text += "&apos;"; break;
            default: text += c;
            }
        }
    }

    std::string text;
    std::vector<Element> open;
};

} // namespace

std::string detail::WriteXml(std::string_view rootName, VisitFunction visit, void* value) {
    XmlWriter writer(rootName);
    visit(writer, value);
    return writer.Finish();
}

} // namespace flonk
