#pragma once

#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "items/Item.h"

namespace flonk {

// Reads a kind's settings text. A record's fields start at zero, which is what a missing key reads as; an empty or
// rejected text gives its Default() instead, if it has one:
//
//     struct CrystalItemExtraSpec {
//         static constexpr auto kindName = "CrystalItem";
//         static CrystalItemExtraSpec Default() { return {.stageCount = 5}; }
//         void Fields(FieldVisitor& field) { field("stageCount", stageCount); }
//         unsigned stageCount = 0;
//     };
//
// Kinds that share one record give their names for the log themselves.
template <class Spec>
Spec ParseItemExtraSpec(const std::string& extra, std::string_view kindName = Spec::kindName) {
    Spec spec{};
    if (!extra.empty()) {
        std::string error;
        if (FromJson(extra, spec, error))
            return spec;
        Log("{}.ParseExtraSpec FromJson threw exception: {}", kindName, error);
    }
    if constexpr (requires { Spec::Default(); })
        spec = Spec::Default();
    return spec;
}

// The base of a kind that has settings: class CrystalItem : public Configurable<CrystalItemExtraSpec, StagedItem>.
// With an empty settings text the item stays as its constructor made it.
template <class Spec, class Base = Item>
class Configurable : public Base {
public:
    using ExtraSpec = Spec;
    using Base::Base;

    static Spec ParseExtraSpec(const std::string& extra) { return ParseItemExtraSpec<Spec>(extra); }

    // Applies a record to the live item, with the kind's defaults for empty values. The editor calls it too.
    virtual void UpdateConfig(const Spec& spec) = 0;

    // The present settings: what the editor stores, and what a clone is made from.
    virtual Spec GetConfig() const = 0;
    std::string GetExtra() const override { return ToJson(GetConfig()); }

protected:
    void SubclassInit(const std::string& extra) override {
        if (!extra.empty())
            UpdateConfig(ParseExtraSpec(extra));
    }
};

} // namespace flonk
