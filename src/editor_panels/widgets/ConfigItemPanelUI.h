#pragma once

#include "editor_panels/widgets/PickedItem.h"
#include "engine/scene/Listeners.h"
#include "engine/ui/Widget.h"

namespace flonk {

class ChoiceStepper;
class EditBoard;
class EveryItemPanel;
class Label;

// A picker of an item. One control steps through the kinds, and a second through what else the kind has: its colour,
// the item inside it, or its stages. Whatever it does not offer falls back to the first of the list.
class ConfigItemPanelUI : public Widget {
public:
    using Names = std::vector<std::string>;

    // Without colours of its own it offers the six and "random".
    explicit ConfigItemPanelUI(Names colors = {});

    virtual void Init(const PickedItem& item, Ref<EditBoard> editBoard, Names flavors);

    PickedItem GetItem() const;

    bool noPelletsNoStages = false; // the second control steps through colours only
    ListenerList<> changed;         // by the player

protected:
    // What the second control stands for.
    enum class Detail { None, Color, Pellet, Stages };

    virtual Detail GetDetail() const;
    virtual std::string GetExtra() const;
    virtual void UpdateItemImage();
    virtual void ArrowPressed() { StoreConfig(); }

    // The stages that the second control shows and steps: the picker's own, from one to the most that a kind takes.
    virtual unsigned GetStageCount() const { return stageCount; }
    virtual void StepStages(int step);

    // Redraws first, so that the owner never reads an inner item that the new kind cannot hold.
    void StoreConfig();

    Ref<EditBoard> editBoard;
    std::string flavor;

private:
    void StepFlavor(int step);
    void StepDetail(int step);
    void ShowDetail();

    Ref<ChoiceStepper> flavorStepper;
    Ref<EveryItemPanel> everyItemPanel;
    Ref<Label> detailCaptionText;
    Ref<ChoiceStepper> detailStepper;

    Names flavors;
    Names colors;
    std::string color;
    std::string pelletFlavor;
    unsigned stageCount = 5;
};

} // namespace flonk
