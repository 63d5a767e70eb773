/*
 * Answers questions about the current scene by widget name. Every query goes through Find, which
 * searches the live tree anew each time, so nothing is kept between frames or scene changes. The
 * loose queries collect the parts below a widget and drop those that belong to a control inside
 * it.
 */
#include "support/OnScreen.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace flonk::OnScreen {

// Does not stop at the first match: each later shown widget of that name replaces the one before.
Ref<Widget> Find(const std::string& name) {
    Ref<Widget> found;
    for (const Ref<Widget>& widget : Scene::Current().Root().FindAll<Widget>())
        if (widget->Name() == name && widget->IsShown())
            found = widget;
    return found;
}

bool Has(const std::string& name) {
    return static_cast<bool>(Find(name));
}

std::string TextOf(const std::string& name) {
    const Ref<Widget> widget = Find(name);
    if (!widget)
        return "(hidden)";
    // A widget that is itself a label is asked first; otherwise a label is looked for below it. A
    // shown widget without one gives "", which differs from "(hidden)".
    const Ref<Label> label = widget.As<Label>() ? widget.As<Label>() : widget->Find<Label>();
    return label ? label->Text() : "";
}

std::string SpriteOf(const std::string& name) {
    const Ref<Image> image = Find(name).As<Image>();
    return image && image->GetSprite() ? image->GetSprite().GetPicture()->path : "";
}

bool CanPress(const std::string& name) {
    const Ref<Control> control = Find(name).As<Control>();
    return control && control->IsInteractable();
}

namespace {

// Climbs from the part itself up to the named widget, but not onto it. So the texts of a button
// count as loose when the button itself is the one named, and not when its panel is.
bool OnControl(const Ref<Node>& part, const Ref<Widget>& within) {
    for (Ref<Node> node = part; node && node != within; node = node->Parent())
        if (node.As<Control>() && !node.As<ScrollView>())
            return true;
    return false;
}

// What each shown part of a kind that stands on no control of the named widget says of itself, where it says anything.
template <class Part, class Describe>
std::vector<std::string> Loose(const std::string& name, Describe describe) {
    std::vector<std::string> found;
    const Ref<Widget> widget = Find(name);
    if (!widget)
        return found;
    for (const Ref<Part>& part : widget->FindAll<Part>())
        if (part->IsShown() && !OnControl(part, widget))
            if (std::string description = describe(*part); !description.empty())
                found.push_back(std::move(description));
    return found;
}

} // namespace

std::vector<std::string> LooseTexts(const std::string& name) {
    return Loose<Label>(name, [](Label& label) { return label.Text(); });
}

std::vector<std::string> LoosePictures(const std::string& name) {
    // An image without a sprite draws no picture, so it gives "", which Loose leaves out.
    return Loose<Image>(name, [](Image& image) { return image.GetSprite() ? image.Name() : std::string(); });
}

} // namespace flonk::OnScreen
