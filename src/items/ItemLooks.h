#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "items/shared/Configurable.h"

namespace flonk {

// One way that a kind can look at rest: the colour and the settings that it is made with.
struct ItemLook {
    std::string color;
    std::string extra;
    int span = 1;             // the cells that it takes along a line, its own the first
    std::string templateName; // for a kind that a running event makes: the template that it is made from then
};

// Every look of every kind, for the driver's gallery. A kind shows each of a level's colours if it has one, and each
// count of layers if its settings give a `stageCount`. A kind whose other settings change its picture (a heading, its
// triggers, its doors) lists them in its class, as records of its settings, and one whose settings name cells (a
// track) is told the cell that it stands on:
//
//     static std::vector<ExtraSpec> GetLookSettings();
//     static std::vector<ExtraSpec> GetLookSettings(Cell at);
//
// A kind whose settings reach along a line (a track) takes `static constexpr int lookSpan` cells. A kind whose colour
// is something else altogether, or that only ever comes with another piece (and then lists none), lists its looks
// whole: static std::vector<ItemLook> GetLooks(). RegisterItemKind finds all of these by itself.
class ItemLooks {
public:
    using Maker = std::function<std::vector<ItemLook>(Cell at)>;
    using SettingsMaker = std::function<std::vector<std::string>(Cell at)>;

    static void Register(const std::string& flavor, Maker maker);
    static void RegisterSettings(const std::string& flavor, SettingsMaker maker, int span);

    // Most layers that a staged piece has.
    static constexpr unsigned maxStageCount = 9;

    static std::vector<ItemLook> Of(const std::string& flavor, Cell at);

    // The settings looks of a kind's class, as texts.
    template <class Kind>
    static std::vector<std::string> SettingsOf(Cell at);
};

template <class Kind>
std::vector<std::string> ItemLooks::SettingsOf([[maybe_unused]] Cell at) {
    using Spec = typename Kind::ExtraSpec;
    std::vector<std::string> looks;
    if constexpr (requires(Spec spec) { spec.stageCount = 1u; }) {
        // A kind that stands on its own cells counts its layers there.
        Spec base = ParseItemExtraSpec<Spec>("");
        if constexpr (requires { Kind::GetLookSettings(at); })
            base = Kind::GetLookSettings(at).front();
        for (unsigned count = 1; count <= maxStageCount; ++count) {
            Spec spec = base;
            spec.stageCount = count;
            looks.push_back(ToJson(spec));
        }
    }
    if constexpr (requires { Kind::GetLookSettings(); })
        for (const Spec& spec : Kind::GetLookSettings())
            looks.push_back(ToJson(spec));
    if constexpr (requires { Kind::GetLookSettings(at); })
        for (const Spec& spec : Kind::GetLookSettings(at))
            looks.push_back(ToJson(spec));
    return looks;
}

} // namespace flonk
