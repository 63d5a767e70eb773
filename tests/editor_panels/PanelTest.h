#pragma once

#include "board/Spot.h"
#include "engine/data/Text.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "items/Item.h"
#include "support/EditorTest.h"

namespace flonk {

// The editor at 4:3, where the panels have least room. Many of their controls share a name, so they are given by a
// path: "trackRow2/deleteButton" is the first shown widget of that name inside the other.
class PanelTest : public EditorTest {
protected:
    PanelTest() { Screen::SetSize({1163, Screen::canvasHeight}); }

    // Opens an 8 x 8 level with these records.
    void OpenWith(LevelData level = {}) {
        level.levelId = level.title = "panels";
        level.boardCols = level.boardRows = 8;
        level.levelGoalSpecs = {{"score", 100000}};
        level.initMoveCount = 20;
        Open(level);
    }

    std::string ExtraAt(Cell cell) { return board->GetSpotItem(cell)->GetExtra(); }
    std::string FlavorAt(Cell cell) {
        const Ref<Item> item = board->GetSpotItem(cell);
        return item ? item->flavor : "";
    }

    Ref<Widget> Shown(const std::string& path) {
        Ref<Node> found = &Root();
        for (const std::string& name : Text::Split(path, '/'))
            if (found)
                found = found->FindIf([&](Node& node) { return node.Name() == name && node.IsShown(); });
        return found.As<Widget>();
    }

    // The texts of the shown labels inside a shown widget, from the top down.
    std::vector<std::string> ShownTexts(const std::string& path) {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : Shown(path)->FindAll<Label>())
            if (label->IsShown())
                texts.push_back(label->Text());
        return texts;
    }

    std::string TextOf(const std::string& path) {
        const Ref<Label> label = Shown(path).As<Label>();
        return label ? label->Text() : "(hidden)";
    }

    // Scrolls the widget into view first, as a player would.
    void PointAt(const std::string& path) {
        const Ref<Widget> widget = Shown(path);
        if (!widget)
            throw DriverError("not shown: " + path);
        for (const Ref<ScrollView>& list : Root().FindAll<ScrollView>())
            if (widget->IsInside(*list))
                list->SetOffset(list->OffsetOf(*widget));
        driver.Press(Screen::CanvasToPixels().Apply(widget->CanvasBounds().Center()));
    }

    void Click(const std::string& path, int times = 1) {
        for (int tap = 0; tap < times; ++tap) {
            PointAt(path);
            driver.Release();
        }
    }

    // Steps on until a label shows this text.
    void StepTo(const std::string& arrowPath, const std::string& labelPath, const std::string& text) {
        for (int taps = 0; TextOf(labelPath) != text; ++taps) {
            if (taps == 50)
                throw DriverError("never came to " + text);
            Click(arrowPath);
        }
    }

    void Select(Cell cell) { BoardDriver::Tap(cell); }
    void Put(Cell cell, const std::string& title) {
        Select(cell);
        StepTo("configIncButton", "configTitleText", title);
    }

    void TryOut() {
        StartTryout();
        RunFor(1);
        BoardDriver::Settle();
    }
};

} // namespace flonk
