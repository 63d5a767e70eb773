/*
 * Plays pointer, wheel and key input through a driver and checks how the controls answer. Points
 * are given in canvas units and turned into pixels, and the listeners write names into one shared
 * list, so a test can assert which events came, in what order, and that no others did. Listeners
 * must be attached before the input they are to record.
 */
#include "driver/Driver.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchArea.h"
#include "support/EngineTest.h"

namespace flonk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public EngineTest {
protected:
    static Vec2 Pixel(Vec2 canvasPoint) { return Screen::CanvasToPixels().Apply(canvasPoint); }

    // Ten equal steps let a control see the movement on its way. With from equal to to, it is a
    // press and release on one spot.
    void Drag(Vec2 from, Vec2 to) {
        driver.Press(Pixel(from));
        for (int step = 1; step <= 10; ++step)
            driver.Move(Pixel(Lerp(from, to, step / 10.0f)));
        driver.Release();
    }

    // The callable drops whatever arguments an event passes, so it fits clicked, dragged and
    // changed alike. The name is copied in because it is used after Note has returned.
    auto Note(std::string event) {
        return [this, event](auto&&...) { events.push_back(event); };
    }

    Ref<Button> AddButton(Ref<Widget> parent, const std::string& name) {
        const auto button = parent->Add<Button>(name);
        button->SetSize({200, 100});
        button->clicked.Add({button, Note(name)});
        return button;
    }

    Driver driver;
    Ref<Canvas> canvas = Root().Add<Canvas>("canvas");
    std::vector<std::string> events;
};

TEST_F(ControlsTest, AClickNeedsAnInteractableButtonUnderBothPressAndRelease) {
    const auto button = AddButton(canvas, "button");
    // The button is 200 wide, so its right edge is at x = 100 and 300 is off it: first the release
    // misses, then the press.
    Drag({0, 0}, {300, 0});
    Drag({300, 0}, {0, 0});
    button->SetInteractable(false);
    driver.Tap("#button");
    EXPECT_THAT(events, IsEmpty());

    button->SetInteractable(true);
    // The first listener notes the click, then this one destroys the button while its own event is
    // being sent.
    button->clicked.Add({button, [&] { button->Destroy(); }});
    Drag({-50, 0}, {50, 0});
    EXPECT_THAT(events, ElementsAre("button"));
}

TEST_F(ControlsTest, TheTopCanvasBlocksWidgetsAndTheWorld) {
    const auto area = Root().Add<TouchArea>("area", Vec2{50, 50});
    area->pressed.Add({area, Note("world")});
    const auto cover = Root().Add<Canvas>("cover", 1);
    cover->blocksPointer = true;
    // First among its siblings, the cover can be on top only through its order of 1.
    cover->SetSiblingIndex(0);
    AddButton(canvas, "button");
    EXPECT_THROW(driver.Tap("#button"), DriverError);
    // Beside the button but within the area, so only the cover keeps this press from the world.
    Drag({300, 0}, {300, 0});

    cover->SetActive(false);
    driver.Tap("#button");
    Drag({300, 0}, {300, 0});
    EXPECT_THAT(events, ElementsAre("button", "world"));
}

TEST_F(ControlsTest, ATouchAreaKeepsItsDragAfterItHasMovedAndBeenDisabled) {
    const auto top = Root().Add<TouchArea>("top", Vec2{1, 1}, 1);
    const auto below = Root().Add<TouchArea>("below", Vec2{9, 9});
    below->pressed.Add({below, Note("below")});
    top->dragged.Add({top, Note("dragged")});
    top->released.Add({top, Note("released")});
    driver.Press(Pixel({}));
    top->SetPosition({20, 0});
    top->enabled = false;
    driver.Move(Pixel({90, 0}));
    driver.Release();
    EXPECT_THAT(events, ElementsAre("dragged", "released"));
}

TEST_F(ControlsTest, ScrollingCancelsThePressGlidesOnAndStopsAtTheEnds) {
    const auto list = canvas->Add<ScrollView>("list");
    list->SetSize({300, 300});
    for (int i = 0; i < 10; ++i)
        AddButton(list->Content(), "entry" + std::to_string(i));
    // Entries are 100 high in a view of 300, so this one, from 500 to 600, is out of sight.
    EXPECT_THROW(driver.Tap("#entry5"), DriverError);

    Drag({0, -40}, {0, 40});
    EXPECT_THAT(events, IsEmpty());
    RunFor(2);
    // The pointer itself moved only 80; the rest is the glide.
    EXPECT_GT(list->Offset(), 120);

    Input::Wheel(-50);
    RunFor(2);
    // Ten entries of 100 less the view of 300 leave 700 as the furthest offset.
    EXPECT_EQ(list->Offset(), 700);
    driver.Tap("#entry9");
    EXPECT_THAT(events, ElementsAre("entry9"));

    list->Content()->DestroyChildren();
    EXPECT_EQ(list->Offset(), 0);
}

TEST_F(ControlsTest, ValueControlsNotifyOfEveryChangeButASilentOne) {
    canvas->SetLayout(Layout::Column(20, 300));
    const auto toggle = canvas->Add<Toggle>("toggle");
    const auto slider = canvas->Add<Slider>("slider", 0.1f, 2.0f);
    const auto dropdown = canvas->Add<Dropdown>("dropdown", std::vector<std::string>{"one", "two", "three"});
    toggle->changed.Add({toggle, Note("toggle")});
    slider->changed.Add({slider, Note("slider")});
    dropdown->changed.Add({dropdown, Note("dropdown")});

    toggle->SetOnSilently(true);
    // Already on, so nothing changes and nothing is notified.
    toggle->SetOn(true);
    slider->SetValueSilently(1);
    dropdown->SetValueSilently(1);
    EXPECT_THAT(events, IsEmpty());

    driver.Tap("#toggle");
    // Held to the maximum of 2, which is still a change from 1.
    slider->SetValue(5);
    driver.Tap("two");
    driver.Tap("three");
    EXPECT_THAT(events, ElementsAre("toggle", "slider", "dropdown"));
    EXPECT_EQ(slider->Value(), 2);
    EXPECT_EQ(dropdown->Value(), 2);

    Drag(slider->WorldPosition(), {-700, 300});
    EXPECT_EQ(slider->Value(), 0.1f);
}

TEST_F(ControlsTest, ATextFieldEditsWholeCharactersUpToItsLimit) {
    const auto field = canvas->Add<TextField>("field");
    field->SetWidth(400);
    field->maxLength = 5;
    field->editEnded.Add({field, Note("ended")});
    EXPECT_THROW(driver.Type("lost"), DriverError);

    driver.Tap("#field");
    // Five characters are kept, añbЖc. The keys then take out Ж and ñ, leaving abc with the caret
    // after the a, where two more characters fit. The result is seven bytes long, so the limit
    // counts characters.
    driver.Type("añbЖcd");
    for (const char* key : {"left", "backspace", "home", "right", "delete"})
        driver.PressKey(key);
    driver.Type("éüö");
    EXPECT_EQ(field->Text(), "aéübc");

    Drag({0, 300}, {0, 300});
    EXPECT_FALSE(field->HasFocus());
    EXPECT_THAT(events, ElementsAre("ended"));
}

} // namespace
} // namespace flonk
