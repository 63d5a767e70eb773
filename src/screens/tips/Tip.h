#pragma once

#include "screens/tips/TipPanelUI.h"

namespace flonk {

class FieldVisitor;

// One line of a table in assets/Tips. The README there says how a picture is written.
struct TipSpec {
    std::string name; // of its template, as the packs in assets/TipPanels list it
    std::string title;
    std::string text;
    std::string picture;
    std::string extra; // a live line under the text: "score", "playerName", "chapterName" or "sillyName"

    void Fields(FieldVisitor& field);
};

// A tip as the help and loading screens show it: a headline, a small diagram, and a sentence or two.
class Tip : public TipPanelUI {
public:
    static constexpr float width = 685;
    static constexpr float height = 470;

    // Makes a template of every tip in the tables.
    static void RegisterTemplates();

    explicit Tip(const TipSpec& spec);

private:
    void AddDiagram(Widget& parent, const std::string& picture);
    void AddGrid(Widget& parent, const std::vector<std::string>& rows, float cellSize);
    void AddCell(Widget& parent, std::string word, float cellSize);
    void AddPiece(Widget& cell, const std::string& word);
    void AddExtra(const std::string& extra);
};

} // namespace flonk
