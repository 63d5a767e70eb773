/*
 * Lets the player step a drop through its choices, and shows the settings panel of the current
 * one, if it has any. A step changes configIndex and reports the new flavor to the board; the
 * title and panels follow only when UpdateConfig runs. Init has to come first, since steps use the
 * emitter and the board that it stores.
 */
#include "editor_panels/drops/ConfigEmitterUI.h"

#include "board/Emitter.h"
#include "editor/EditBoard.h"
#include "editor_panels/drops/ConfigCustomEmitterUI.h"
#include "editor_panels/drops/ConfigStandardEmitterUI.h"
#include "editor_panels/widgets/ChoiceStepper.h"
#include "engine/base/Log.h"

namespace flonk {
namespace {

struct EditEmitterConfig {
    const char* editFlavor;
    const char* displayName;
};

// These values index the table below, so both must keep the same order: disabled is 2 and picks
// "no drop".
enum { standard, custom, disabled };
constexpr EditEmitterConfig editEmitterConfigSeq[] = {
    {"standard", "standard drop"}, {"custom", "custom drop"}, {"disabled", "no drop"}};

} // namespace

ConfigEmitterUI::ConfigEmitterUI() : Widget(Layout::Column(12)) {
    const auto title = Add<ChoiceStepper>("configTitlePanel", "config", 68.0f);
    title->MakeHeading();
    title->stepped.Add({this, &ConfigEmitterUI::StepConfigIndex});
    configTitleText = title->valueText;
    standardEmitterPanel = Add<ConfigStandardEmitterUI>("standardEmitterPanel");
    configCustomEmitterUI = Add<ConfigCustomEmitterUI>("customEmitterPanel", EmitterKind::Drop);
}

void ConfigEmitterUI::Init(Ref<Emitter> newEmitter, const EmitterConfig& emitterConfig, Ref<EditBoard> board) {
    emitter = newEmitter;
    editBoard = board;
    initEmitterConfig = emitterConfig;
    // Being disabled wins over being custom, so a custom emitter that is switched off opens as "no
    // drop".
    configIndex = !emitterConfig.emitterEnabled ? disabled : emitterConfig.IsCustom() ? custom : standard;
    SetActive(true);

    // Even out of sight it must hold this drop's settings, since they are read back whatever the choice.
    if (configIndex != custom)
        configCustomEmitterUI->UpdateConfig(initEmitterConfig, editBoard);
    // Fills the custom panel when that is the choice, which is why the branch above leaves that
    // case out.
    UpdateConfig();
}

void ConfigEmitterUI::UpdateConfig() {
    configTitleText->SetText(editEmitterConfigSeq[configIndex].displayName);
    standardEmitterPanel->SetActive(configIndex == standard);
    configCustomEmitterUI->SetActive(configIndex == custom);
    if (configIndex == custom)
        configCustomEmitterUI->UpdateConfig(initEmitterConfig, editBoard);
}

void ConfigEmitterUI::DeInit() {
    emitter = nullptr;
    SetActive(false);
}

void ConfigEmitterUI::StepConfigIndex(int step) {
    editBoard->PlaySoundItemClick();
    // Steps run in a circle: from 2 a step of 1 leads to 0, and from 0 a step of -1 leads to 2.
    SetConfigIndex(Wrapped(configIndex, step, std::size(editEmitterConfigSeq)));
}

// The board stores the choice, and calls UpdateConfig back.
void ConfigEmitterUI::SetConfigIndex(int newIndex) {
    if (newIndex < 0 || newIndex >= std::ssize(editEmitterConfigSeq)) {
        Log("ConfigEmitterUI.SetConfigIndex out of bounds {}, ignored", newIndex);
        return;
    }
    if (newIndex == configIndex)
        return;
    // Changed before the call, because GetEditFlavor reads it for the argument, and UpdateConfig
    // for the title and panels.
    configIndex = newIndex;
    editBoard->SetEmitterEditConfig(emitter->GetCol(), emitter->GetRow() - 1, GetEditFlavor());
}

void ConfigEmitterUI::SetEmitterEnabled(bool isEnabled) {
    if (isEnabled)
        return SetConfigIndex(savedConfigIndex);
    // Saved before SetConfigIndex overwrites configIndex: a custom drop saves 1, goes to 2, and
    // returns to 1 when enabled again.
    savedConfigIndex = configIndex;
    SetConfigIndex(disabled);
}

std::string ConfigEmitterUI::GetEditFlavor() const {
    return editEmitterConfigSeq[configIndex].editFlavor;
}

std::string ConfigEmitterUI::GetEmitterColor() const {
    return configCustomEmitterUI->GetEmitterColor();
}

std::vector<EmitItemSpec> ConfigEmitterUI::GetEmitItemSpecList() const {
    return configCustomEmitterUI->GetEmitItemSpecList();
}

} // namespace flonk
