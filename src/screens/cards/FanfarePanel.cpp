/*
 * Reveals a list of gains line by line: each call adds the next one, scrolls to it and schedules
 * another call, until none are left or the panel is hidden.
 */
#include "screens/cards/FanfarePanel.h"

#include "kit/Ui.h"
#include "screens/cards/FanfareButton.h"

namespace flonk {
namespace {

constexpr float gap = 10;

} // namespace

FanfarePanel::FanfarePanel() : ScrollView(Axis::Vertical, palette::controls) {
    Ui(Content()).Gap(gap).Pad(16, 0);
}

void FanfarePanel::Init(std::vector<FanfareSpec> newFanfareSpecs) {
    fanfareSpecs = std::move(newFanfareSpecs);
    sequenceIndex = 0;

    // With room for every line from the start, the done button stays under the player's finger.
    const float lineCount = Content()->ChildCount() + fanfareSpecs.size();
    // Each line takes 112 plus a gap of 10, less the last gap: three lines need 356, while five
    // need 600 and are held to a maximum such as 480.
    EditSizing().min.y = std::min(GetSizing().max.y, lineCount * (FanfareButton::height + gap) - gap);
    AddNextFanfareButton();
}

void FanfarePanel::AddNextFanfareButton() {
    if (!IsShown() || sequenceIndex >= fanfareSpecs.size())
        return;
    Content()->Add<FanfareButton>("fanfareButton")->Init(fanfareSpecs[sequenceIndex++]);
    GlideTo(MaxOffset());
    CallAfter("AddNextFanfareButton", sequenceWaitTime, [this] { AddNextFanfareButton(); });
}

} // namespace flonk
