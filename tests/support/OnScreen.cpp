#include "support/OnScreen.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace flonk::OnScreen {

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

std::vector<std::string> LooseTexts(const std::string& name) {
    std::vector<std::string> texts;
    const Ref<Widget> widget = Find(name);
    if (!widget)
        return texts;
    for (const Ref<Label>& label : widget->FindAll<Label>()) {
        if (!label->IsShown() || label->Text().empty())
            continue;
        bool onControl = false;
        for (Ref<Node> node = label; node && node != widget; node = node->Parent())
            onControl = onControl || (node.As<Control>() && !node.As<ScrollView>());
        if (!onControl)
            texts.push_back(label->Text());
    }
    return texts;
}

} // namespace flonk::OnScreen
