/*
 * Gives each aimed bomb a concrete type that fixes its flavor, its kind name and its reach. The
 * classes add no behaviour of their own; aiming, turning and blasting come from the bases, and two
 * bombs on the same base differ only in these values. ParseExtraSpec reads settings under the kind
 * name and needs no bomb to do so.
 */
#pragma once

#include "items/bombs/DoubleAimBombItem.h"
#include "items/bombs/SingleAimBombItem.h"
#include "items/shared/Configurable.h"

namespace flonk {

// The four aimed bombs: one direction or two, along a line or at one spot.

using SingleLineBombItemExtraSpec = SingleAimExtraSpec;
class SingleLineBombItem : public SingleAimBombItem {
public:
    // Being static, this can be passed to the base constructor before the bomb exists. It hides
    // the member of the same name that AimedBombItem keeps.
    static constexpr auto kindName = "SingleLineBombItem";
    SingleLineBombItem() : SingleAimBombItem("singlelinebomb", kindName, Reach::Line) {}
    static auto ParseExtraSpec(const std::string& extra) { return ParseItemExtraSpec<ExtraSpec>(extra, kindName); }
};

using SingleSpotBombItemExtraSpec = SingleAimExtraSpec;
class SingleSpotBombItem : public SingleAimBombItem {
public:
    static constexpr auto kindName = "SingleSpotBombItem";
    SingleSpotBombItem() : SingleAimBombItem("singlespotbomb", kindName, Reach::Spot) {}
    static auto ParseExtraSpec(const std::string& extra) { return ParseItemExtraSpec<ExtraSpec>(extra, kindName); }
};

using DoubleLineBombItemExtraSpec = DoubleAimExtraSpec;
class DoubleLineBombItem : public DoubleAimBombItem {
public:
    static constexpr auto kindName = "DoubleLineBombItem";
    DoubleLineBombItem() : DoubleAimBombItem("doublelinebomb", kindName, Reach::Line) {}
    static auto ParseExtraSpec(const std::string& extra) { return ParseItemExtraSpec<ExtraSpec>(extra, kindName); }
};

using DoubleSpotBombItemExtraSpec = DoubleAimExtraSpec;
class DoubleSpotBombItem : public DoubleAimBombItem {
public:
    static constexpr auto kindName = "DoubleSpotBombItem";
    DoubleSpotBombItem() : DoubleAimBombItem("doublespotbomb", kindName, Reach::Spot) {}
    static auto ParseExtraSpec(const std::string& extra) { return ParseItemExtraSpec<ExtraSpec>(extra, kindName); }
};

} // namespace flonk
