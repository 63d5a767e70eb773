#include "support/OnScreen.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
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

namespace {

bool OnControl(const Ref<Node>& part, const Ref<Widget>& within) {
    for (Ref<Node> node = part; node && node != within; node = node->Parent())
        if (node.As<Control>() && !node.As<ScrollView>())
            return true;
    return false;
}

} // namespace

std::vector<std::string> LooseTexts(const std::string& name) {
    std::vector<std::string> texts;
    const Ref<Widget> widget = Find(name);
    if (!widget)
        return texts;
    for (const Ref<Label>& label : widget->FindAll<Label>())
        if (label->IsShown() && !label->Text().empty() && !OnControl(label, widget))
            texts.push_back(label->Text());
    return texts;
}

std::vector<std::string> LoosePictures(const std::string& name) {
    std::vector<std::string> pictures;
    const Ref<Widget> widget = Find(name);
    if (!widget)
        return pictures;
    for (const Ref<Image>& image : widget->FindAll<Image>())
        if (image->IsShown() && image->GetSprite() && !OnControl(image, widget))
            pictures.push_back(image->Name());
    return pictures;
}

} // namespace flonk::OnScreen
