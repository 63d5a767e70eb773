#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/ControlColors.h"

namespace flonk {

class Label;

// A text that the player edits. One field at a time has the focus, and gets the keys and the typed text.
class TextField : public Control {
public:
    // With more than one line the text wraps; it never holds a line break.
    explicit TextField(ControlColors colors = {}, int lineCount = 1);

    const std::string& Text() const { return text; }
    void SetText(std::string value); // notifies of a change, as typing does
    void SetTextSilently(std::string value);

    // Takes a label that is shown while the field is empty.
    void SetPlaceholder(Ref<Label> label);

    // Also that of the placeholder. The field's height follows.
    void SetFontSize(float size);

    static Ref<TextField> Focused();
    bool HasFocus() const { return Focused() == this; }
    void Focus();
    void Unfocus();

    void Insert(std::string_view utf8);
    void PressKey(std::string_view key);

    void OnFrame() override;
    void OnHidden() override { Unfocus(); }
    void Render(Painter& painter) override;

    int maxLength = 0; // in characters, for typing; 0 sets no limit
    ListenerList<const std::string&> changed;
    ListenerList<const std::string&> editEnded; // the focus has gone, by the return key or otherwise

protected:
    void Paint(Painter& painter) override;
    void OnPointerPress(const PointerEvent& event) override;

private:
    void Replace(std::size_t from, std::size_t to, std::string_view with);
    void MoveCaret(std::size_t to);
    Vec2 CaretPoint(std::size_t at) const;
    Rect CaretRect() const;
    void KeepCaretInView();

    ControlColors colors;
    int lineCount;
    float fontSize = 0;
    std::string text;
    std::size_t caret = 0; // in bytes
    double caretMovedAt = 0;
    Ref<Widget> viewport;
    Ref<Label> valueText;
    Ref<Label> placeholderText;
};

} // namespace flonk
