/*
 * Lets the driver see and use the screen: the commands registered here tap, type, press keys, turn
 * the wheel, report what is shown and open the gallery. Tap and ReadScreen each take a fresh
 * ScreenSurvey and work from its entries, so what can be tapped and what is reported come from the
 * same source. Typing and key presses go to Input instead, and a frame is run for the game to act
 * on them.
 */
#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "engine/Engine.h"
#include "engine/data/Json.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenSurvey.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "hub/GameManager.h"
#include "hub/language/LanguageManager.h"
#include "kit/Typography.h"

namespace flonk {
namespace {

// A target with # is tried as a widget's name first and then, like any other, as a label's exact
// text. So "#1" finds a widget named "1" and also a label that reads "#1".
bool Matches(const Ref<Widget>& widget, const std::string& target) {
    if (target.starts_with('#') && widget->Name() == target.substr(1))
        return true;
    const Ref<Label> label = widget.As<Label>();
    return label && label->Text() == target;
}

// Gives a control a readable text from the first shown label inside it that is not empty. A
// control without one, such as a button with just an icon, gets an empty text.
std::string FirstText(const Widget& widget) {
    for (const Ref<Label>& label : widget.FindAll<Label>())
        if (label->IsShown() && !label->Text().empty())
            return label->Text();
    return {};
}

// Fills all but the letter size, which stays 0 unless ReadScreen sets it for a label. A widget
// that is no control counts as interactable.
ScreenReport::Element Describe(const ScreenSurvey& survey, const ScreenSurvey::Entry& entry, std::string text) {
    // Position and size are rounded separately, so the right edge may be a pixel off: a left edge
    // of 10.4 and a width of 20.4 give 10 and 20, though the edge at 30.8 would round to 31.
    const Rect& rect = entry.pixels;
    const Ref<Control> control = entry.widget.As<Control>();
    return {
        .name = entry.widget->Name(),
        .text = std::move(text),
        .rect = {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Width()), RoundToInt(rect.Height())},
        .covered = static_cast<bool>(survey.CoverOf(entry)),
        .interactable = !control || control->IsInteractable()};
}

// The size of the letters as the window shows them: the label's own, after it has shrunk to fit, times whatever
// scales it and the canvas.
float DrawnSize(Label& label) {
    // Only the vertical scale counts. Letters of size 40 in a widget scaled by 0.5, on a canvas
    // drawn at 1.5, come out at 40 * 0.5 * 1.5 = 30 pixels.
    return label.Lines().fontSize * label.ToWorld().Scale().y * Screen::CanvasToPixels().Scale().y;
}

} // namespace

void ScreenReport::Element::Fields(FieldVisitor& field) {
    field("name", name);
    field("text", text);
    field("rect", rect);
    field("size", size);
    field("covered", covered);
    field("interactable", interactable);
}

void ScreenReport::Fields(FieldVisitor& field) {
    field("scene", scene);
    field("labels", labels);
    field("buttons", buttons);
    field("clipped", clipped);
    field("small", small);
    field("untranslated", untranslated);
}

void Driver::AddScreenCommands() {
    using Arguments = const CommandArguments&;
    // These take the rest of the line whole, so a text with spaces, such as "open a card", stays
    // in one piece.
    AddAction("tap", [this](Arguments args) { Tap(args.Whole()); });
    AddAction("type", [this](Arguments args) { Type(args.Whole()); });
    AddAction("key", [this](Arguments args) { PressKey(args.Whole()); });
    AddAction("wheel", [](Arguments args) { Input::Wheel(args.Float(0)); });
    AddCommand("screen", [this](Arguments) { return ToJson(ReadScreen()); });
    // "gallery", "gallery 2" and on: the pieces, a page at a time; "gallery kit": the kit's samples.
    AddCommand("gallery", [](Arguments args) {
        // Stays empty for the kit, which has no pages to report.
        std::string answer;
        if (args.Count() > 0 && args.Word(0) == "kit") {
            Stage::Open("Gallery", BuildKitGallery);
        } else {
            const std::vector<GalleryPage> pages = GalleryPages();
            // Pages are counted from 1, and 1 is the default. The range is checked before the
            // number is used, less 1, as an index.
            const int number = args.Count() > 0 ? args.Int(0) : 1;
            if (number < 1 || number > std::ssize(pages))
                throw DriverError("the gallery has pages 1 to " + std::to_string(pages.size()));
            // The chosen page is copied into the callback, as the list of pages is local to this
            // branch.
            Stage::Open("Gallery", [page = pages[number - 1]](Node& root) { BuildGallery(root, page); });
            answer = "{\"page\":" + std::to_string(number) + ",\"pages\":" + std::to_string(pages.size()) + "}";
        }
        // A few frames, for the board to set itself up.
        Engine::Current().RunFor(0.1);
        return answer;
    });
}

void Driver::Tap(const std::string& target) {
    // Both are refused because they would match by accident: an empty text any label without text,
    // and a bare # any widget without a name.
    if (target.empty() || target == "#")
        throw DriverError("tap takes a text, or # and a name");
    const ScreenSurvey survey;
    const auto& entries = survey.Entries();
    // Searched from the end, so where several widgets match, the last one in the survey is tapped.
    const auto found = std::find_if(entries.rbegin(), entries.rend(),
                                    [&](const auto& entry) { return Matches(entry.widget, target); });
    if (found == entries.rend())
        throw DriverError("not on the screen: " + target);
    // A covered target is an error and not a tap, since the press goes to a point on the screen
    // and could land on the cover.
    if (const Ref<Widget> cover = survey.CoverOf(*found))
        throw DriverError(target + " is covered by " + cover->Name());
    Press(found->pixels.Center());
    Release();
}

void Driver::Type(const std::string& text) {
    if (!TextField::Focused())
        throw DriverError("no text field has the focus");
    Input::TypeText(text);
    Engine::Current().RunFrame();
}

void Driver::PressKey(const std::string& key) {
    if (key.empty())
        throw DriverError("key takes the name of a key");
    // The key is held down over one whole frame. Released before the frame, the press could pass
    // without the game seeing it.
    Input::KeyDown(key);
    Engine::Current().RunFrame();
    Input::KeyUp(key);
}

ScreenReport Driver::ReadScreen() {
    ScreenReport report{.scene = Scene::Current().Name()};
    // The readable size is in canvas units: a window lower than 872 or narrower than 4:3 draws the whole canvas smaller
    // alike, which no layout can help.
    const float smallestSize = readableSize * Screen::CanvasToPixels().Scale().y;
    const ScreenSurvey survey;
    for (const ScreenSurvey::Entry& entry : survey.Entries()) {
        // A label with text is listed as a label, even if it were a control too. It may be clipped
        // and small at once, as the two are tested separately. Other controls go to the buttons,
        // except scroll views.
        if (const Ref<Label> label = entry.widget.As<Label>(); label && !label->Text().empty()) {
            report.labels.push_back(Describe(survey, entry, label->Text()));
            report.labels.back().size = DrawnSize(*label);
            if (!label->Fits())
                report.clipped.push_back(label->Text());
            if (report.labels.back().size < smallestSize)
                report.small.push_back(label->Text());
        } else if (entry.widget.As<Control>() && !entry.widget.As<ScrollView>()) {
            report.buttons.push_back(Describe(survey, entry, FirstText(*entry.widget)));
        }
    }
    // These come from the language manager and not from the survey, so they are not tied to the
    // widgets listed above.
    report.untranslated = GameManager::GetLanguageManager().TakeUntranslated();
    return report;
}

} // namespace flonk
