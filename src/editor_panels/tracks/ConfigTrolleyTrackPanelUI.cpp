/*
 * Builds the row for one segment: a show button, a delete button where allowed, and either a
 * colour picker or a note. The row changes no track itself. It tells its owner through the
 * listener lists, and the owner reads the colours and the highlight state back from it.
 */
#include "editor_panels/tracks/ConfigTrolleyTrackPanelUI.h"

#include "editor_panels/widgets/ConfigFillColorsUI.h"
#include "editor_panels/widgets/PanelParts.h"

namespace flonk {

ConfigTrolleyTrackPanelUI::ConfigTrolleyTrackPanelUI(int segmentIndex,
                                                     const std::optional<std::string>& overrideFillColors,
                                                     bool canBeDeleted) {
    const auto buttons = panelParts::NumberedEntry(*this, "track", segmentIndex);
    highlightButton =
        panelParts::Mode(buttons, "highlightButton", "show", "search").OnClick({this, [this] {
                                                                                    // The button flips before the listeners hear of it,
                                                                                    // so an owner that asks IsHighlighted gets the new
                                                                                    // state.
                                                                                    highlightButton->SetOn(
                                                                                        !highlightButton->IsOn());
                                                                                    highlightListeners.Notify();
                                                                                }});
    if (canBeDeleted)
        panelParts::DeleteButton(buttons).OnClick({this, [this] { deleteListeners.Notify(); }});
    else
        buttons->EditLayout().columns = 1;

    // No value means that the segment has no station, whereas an empty string still gets a picker.
    // fillColorsPanel stays null after this return, and GetOverrideFillColors relies on that.
    if (!overrideFillColors) {
        panelParts::Note(Ui(this), "noFillItemsText", "leads back to the trolley");
        return;
    }
    fillColorsPanel = Ui(this)
                          .Add<ConfigFillColorsUI>("fillColorsPanel", "station's fill colors", "random", true)
                          .OnChange(this, [this] { editListeners.Notify(); });
    fillColorsPanel->SetFillColors(*overrideFillColors);
}

std::optional<std::string> ConfigTrolleyTrackPanelUI::GetOverrideFillColors() const {
    return fillColorsPanel ? std::optional(fillColorsPanel->GetFillColors()) : std::nullopt;
}

bool ConfigTrolleyTrackPanelUI::IsHighlighted() const {
    return highlightButton->IsOn();
}

} // namespace flonk
