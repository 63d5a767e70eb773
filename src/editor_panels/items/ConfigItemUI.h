#pragma once

#include "editor_panels/SpotPanelUI.h"
#include "engine/data/Json.h"

namespace flonk {

// The base of the panels that edit one kind's settings text. Opened on a spot, it applies every change to the item
// that stands there. Opened on a text, inside an item picker, it reports every change and is read back.
class ConfigItemUI : public SpotPanelUI {
public:
    using SpotPanelUI::UpdateConfig;
    void UpdateConfig(const std::string& extra, Ref<EditBoard> editBoard, VoidDelegate onChangeCallback);

    virtual std::string GetExtra() const = 0;

protected:
    explicit ConfigItemUI(std::string itemFlavor) : itemFlavor(std::move(itemFlavor)) {}

    virtual void InitControls(const std::string& extra) = 0;
    virtual void ApplyToItem() = 0;

private:
    void InitFromSpot() override;
    void StoreConfig() override;
    void UpdateSidesPicture();

    std::string itemFlavor;
    VoidDelegate onChangeCallback;
};

// What is left for a kind's panel to do: to show the kind's record in its rows, and to read it from them.
template <class Kind>
class ConfigKindUI : public ConfigItemUI {
public:
    explicit ConfigKindUI(std::string itemFlavor) : ConfigItemUI(std::move(itemFlavor)) {}

    std::string GetExtra() const override { return ToJson(Read()); }

protected:
    using Spec = typename Kind::ExtraSpec;

    virtual void Show(const Spec& spec) = 0;
    virtual Spec Read() const = 0;

private:
    void InitControls(const std::string& extra) override { Show(Kind::ParseExtraSpec(extra)); }
    void ApplyToItem() override {
        if (const Ref<Kind> item = GetItemAs<Kind>())
            item->UpdateConfig(Read());
    }
};

} // namespace flonk
