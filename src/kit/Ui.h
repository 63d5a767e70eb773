#pragma once

#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "hub/language/LanguageLocalizer.h"
#include "hub/language/Localize.h"
#include "kit/Badge.h"
#include "kit/Bar.h"
#include "kit/GlossButton.h"
#include "kit/Icon.h"
#include "kit/Panel.h"
#include "kit/Stepper.h"
#include "kit/Typography.h"

// Screens are built with this header, which belongs in .cpp files. A Ui<T> is a Ref<T> with two sets of methods: those
// that add a styled child and return it, and those that adjust the widget and return it again.
//
//     auto ui = Ui(card);
//     nameText = ui.Paragraph("nameText", "what shall we call you?");
//     auto buttons = ui.Row();
//     buttons.Button("cancelButton", "cancel", palette::navy).Grow().OnClick({this, &NameUI::CancelButtonPressed});
//     saveButton = buttons.Button("saveButton", "save", palette::green).Icon("check").Grow();
//
// A child is named after the field that holds it. Texts given here are English, and follow the player's language.
namespace flonk {

template <class T>
class Ui;

// The half of a Ui that adds children.
class UiParent {
public:
    template <class Child, class... Args>
    Ui<Child> Add(std::string name, Args&&... args) const {
        return widget->Add<Child>(std::move(name), std::forward<Args>(args)...);
    }
    template <class Child, class... Args>
    Ui<Child> AddHidden(std::string name, Args&&... args) const {
        return widget->AddHidden<Child>(std::move(name), std::forward<Args>(args)...);
    }

    // Invisible containers; see Layout. A grid of 0 columns takes as many as fit.
    Ui<Widget> Row(float gap = 14) const;
    Ui<Widget> Column(float gap = 14) const;
    Ui<Widget> Grid(int columns, float gap = 14) const;
    Ui<Widget> Stack() const;
    Ui<Widget> Spacer() const; // takes up the spare room of a row or column

    // Containers that show: a panel, a darker inset for lists and groups on a card, and a scrolling column whose
    // entries go into Ui(list->Content()).
    Ui<flonk::Panel> Panel(const std::string& name = "panel") const;
    Ui<flonk::Panel> Well(const std::string& name = "well") const;
    Ui<ScrollView> List(const std::string& name, float gap = 10) const;

    // Large, normal and small texts, which shrink to fit, and a normal one that wraps.
    Ui<Label> Title(const std::string& name, const std::string& english = {}) const;
    Ui<Label> Text(const std::string& name, const std::string& english = {}) const;
    Ui<Label> Caption(const std::string& name, const std::string& english = {}) const;
    Ui<Label> Paragraph(const std::string& name, const std::string& english = {}) const;

    // A picture in a square.
    Ui<Image> Picture(const std::string& name, Sprite sprite, float side) const;

    Ui<GlossButton> Button(const std::string& name, const std::string& english, Color face = palette::blue) const;
    Ui<GlossButton> IconButton(const std::string& name, const std::string& icon, Color face = palette::blue,
                               float side = 72) const;
    Ui<Toggle> Switch(const std::string& name, const std::string& english = {}) const;
    Ui<flonk::Slider> Slider(const std::string& name, float minValue = 0, float maxValue = 1) const;
    Ui<flonk::Dropdown> Dropdown(const std::string& name, std::vector<std::string> options = {}) const;
    Ui<TextField> Field(const std::string& name, const std::string& englishPlaceholder = {}, int lineCount = 1) const;
    Ui<flonk::Stepper> Stepper(const std::string& name) const;
    Ui<flonk::Bar> Bar(const std::string& name, Color fill = palette::lime) const;
    Ui<flonk::Badge> Badge(const std::string& name) const;

    // A row that starts with a text; the control that is added to it stands at the right.
    Ui<Widget> LabeledRow(const std::string& english) const;

protected:
    explicit UiParent(Widget* widget) : widget(widget) {}

private:
    Widget* widget;
};

template <class T>
class Ui : public Ref<T>, public UiParent {
public:
    Ui(T* widget) : Ref<T>(widget), UiParent(widget) {}
    Ui(const Ref<T>& widget) : Ui(&*widget) {}

    // Its size and place; see Sizing and Widget.
    Ui Size(float width, float height) const { return Do(&Widget::SetSize, Vec2{width, height}); }
    Ui Width(float width) const { return Do(&Widget::SetWidth, width); }
    Ui Height(float height) const { return Do(&Widget::SetHeight, height); }
    Ui MinSize(float width, float height) const { return Set(Self().EditSizing().min, Vec2{width, height}); }
    Ui MaxWidth(float width) const { return Set(Self().EditSizing().max.x, width); }
    Ui MaxHeight(float height) const { return Set(Self().EditSizing().max.y, height); }
    Ui Grow(float share = 1) const { return Set(Self().EditSizing().grow, share); }
    Ui Hug() const { return Set(Self().EditSizing().hugs, true); }
    Ui Pin(Vec2 point, Vec2 offset = {}) const { return Do(&Widget::Pin, point, offset); }
    Ui Fill(Insets margin = {}) const { return Do(&Widget::Fill, margin); }
    Ui Anchors(Vec2 min, Vec2 max, Insets margin = {}) const { return Do(&Widget::SetAnchors, min, max, margin); }

    // How it lays out its children.
    Ui AsRow(float gap = 14) const { return Set(Self().EditLayout().kind, Layout::Kind::Row).Gap(gap); }
    Ui AsColumn(float gap = 14) const { return Set(Self().EditLayout().kind, Layout::Kind::Column).Gap(gap); }
    Ui Gap(float gap) const { return Set(Self().EditLayout().gap, gap); }
    Ui Pad(Insets padding) const { return Set(Self().EditLayout().padding, padding); }
    Ui Pad(float sides, float ends) const { return Pad({sides, ends}); }
    Ui Align(Vec2 point) const { return Set(Self().EditLayout().align, point); }
    Ui Mask() const { return Set(Self().masksChildren, true); }

    Ui Named(const std::string& name) const { return Do(&Node::SetName, name); }
    Ui Hidden() const { return Do(&Node::SetActive, false); }
    Ui Tint(Color color) const { return Do(&T::SetColor, color); }

    // For labels.
    Ui FontSize(float size) const {
        Self().EditStyle().minSize = FittingText(size).minSize;
        return Set(Self().EditStyle().size, size);
    }
    Ui Left() const { return Set(Self().EditStyle().align.x, 0.0f); }
    Ui Right() const { return Set(Self().EditStyle().align.x, 1.0f); }
    Ui Wrap() const { return Set(Self().EditStyle().wrap, true); }
    Ui Rich() const { return Do(&T::SetRichText, true); }

    // For buttons and other controls.
    Ui Icon(const std::string& icon) const { return Icon(flonk::Icon(icon), 36); }
    Ui Icon(Sprite sprite, float side) const {
        Self().IconImage()->SetSprite(sprite);
        Self().IconImage()->SetSize({side, side});
        return *this;
    }
    Ui Squeeze() const {
        Self().Squeeze();
        return *this;
    }
    Ui Subtitle(const std::string& english) const {
        SetLocalizedText(Self().SubtitleText(), english);
        return *this;
    }
    Ui OnClick(Listener<> listener) const {
        Self().clicked.Add(std::move(listener));
        return *this;
    }
    template <class Owner, class Handler>
    Ui OnChange(Owner* owner, Handler handler) const {
        Self().changed.Add({owner, std::move(handler)});
        return *this;
    }

private:
    T& Self() const { return **this; }

    template <class Field>
    Ui Set(Field& field, Field value) const {
        field = value;
        return *this;
    }
    template <class Method, class... Args>
    Ui Do(Method method, const Args&... args) const {
        (Self().*method)(args...);
        return *this;
    }
};

} // namespace flonk
