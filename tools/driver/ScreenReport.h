#pragma once

#include <string>
#include <vector>

namespace flonk {

class FieldVisitor;

// The driver's answer to "screen".
struct ScreenReport {
    struct Element {
        std::string name;
        std::string text;
        std::vector<int> rect; // x, y, width and height in pixels
        float size = 0;        // of a label's letters as drawn, in pixels
        bool covered = false;
        bool interactable = true;

        void Fields(FieldVisitor& field);
    };

    std::string scene;
    std::vector<Element> labels;
    std::vector<Element> buttons; // and every other control
    std::vector<std::string> clipped;
    std::vector<std::string> small; // texts drawn smaller than `readableSize`, in canvas units
    std::vector<std::string> untranslated;

    void Fields(FieldVisitor& field);
};

} // namespace flonk
