#pragma once

#include "editor_panels/widgets/ConfigChoiceUI.h"
#include "editor_panels/widgets/PickedItem.h"
#include "engine/base/Log.h"
#include "engine/ui/Widget.h"
#include "items/Item.h"

namespace flonk {

class ConfigFillColorsUI;
class ConfigIntegerPanelUI;
class ConfigItemPanelLtdUI;
class ConfigItemPanelUI;
class ConfigItemPanelXtdUI;
class ConfigSidesUI;
class EditBoard;
class Label;
class Spot;

// The base of the settings panels of spots and their items. A panel lists its rows as fields, from the top down; each
// row that it adds with the functions below clicks and calls StoreConfig when the player changes it, and never when
// code sets it. There is no apply button.
class SpotPanelUI : public Widget {
public:
    SpotPanelUI();

    // Fills the panel. The board may call this from inside StoreConfig.
    void UpdateConfig(Ref<Spot> spot, Ref<EditBoard> editBoard);

    virtual void CancelAction() {}

protected:
    using Unlisted = ConfigChoiceUI::Unlisted;

    struct Range {
        int min;
        int max;
        const char* suffix = ""; // a range from 0 shows "--" there, for "none"
    };

    virtual void InitFromSpot() {}
    virtual void StoreConfig() {}
    void ControlChanged();

    // Captions are English.
    Ref<Label> AddNote(const std::string& english);
    Ref<ConfigIntegerPanelUI> AddNumber(const std::string& name, const std::string& caption, Range range);
    Ref<ConfigIntegerPanelUI> AddStageCount(int min = 1);
    Ref<ConfigIntegerPanelUI> AddActivationSeq();
    Ref<ConfigChoiceUI> AddChoice(const std::string& stem, const std::string& caption, Choices list,
                                  Unlisted unlisted = Unlisted::TakeFirst);
    Ref<ConfigChoiceUI> AddQuarterTurns();
    Ref<ConfigSidesUI> AddSides(const std::string& stem, const std::string& caption, const std::string& warning);
    Ref<ConfigItemPanelLtdUI> AddBodyColor();
    Ref<ConfigFillColorsUI> AddFillColors(const std::string& fallbackColor);
    Ref<ConfigItemPanelUI> AddItemPicker(const std::string& caption, std::vector<std::string> colors = {});
    // This picker clicks by itself; a panel that says so clicks once more before it stores the change.
    enum class ExtraClick { no, yes };
    Ref<ConfigItemPanelXtdUI> AddItemPickerXtd(const std::string& caption, ExtraClick extraClick = ExtraClick::no);

    // The spot's item. Storing may build it anew, so it is looked up at each use.
    template <class Kind>
    Ref<Kind> GetItemAs() const {
        const Ref<Kind> item = GetSpotItem().template As<Kind>();
        if (!item)
            Log("***SpotPanelUI.GetItemAs {} has no item of its kind", Name());
        return item;
    }
    PickedItem GetPickedItem() const;

    // Has the board build the spot anew with this item. A grill stays.
    void SetSpotItem(PickedItem item, bool suppressPanelUpdate);

    Ref<Spot> spot;
    Ref<EditBoard> editBoard;

private:
    Ref<Item> GetSpotItem() const;
};

} // namespace flonk
