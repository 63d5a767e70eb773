/*
 * Ties each blast pattern to a combo bomb with its own flavor and kind name, and leaves slots,
 * zaps and blast to ComboBombItem and its bases. The constructor of ComboBombItem is protected, so
 * bombs are created through classes like these. ParseExtraSpec reads the same type of settings for
 * all four; the slot colours come from the draw at init and not from there.
 */
#pragma once

#include "items/bombs/ComboBombItem.h"

namespace flonk {

// The four combo bombs. Each has the blast of the plain bomb of its name.

using CornerComboBombItemExtraSpec = PelletExtraSpec;
class CornerComboBombItem : public ComboBombItem {
public:
    static constexpr auto kindName = "CornerComboBombItem";
    // The flavor also names the picture: the base loads items/combobomb/cornercombobomb.
    CornerComboBombItem() : ComboBombItem("cornercombobomb", kindName, BombPattern::Corner) {}
    static auto ParseExtraSpec(const std::string& extra) {
        return ParseItemExtraSpec<PelletExtraSpec>(extra, kindName);
    }
};

using SideComboBombItemExtraSpec = PelletExtraSpec;
class SideComboBombItem : public ComboBombItem {
public:
    static constexpr auto kindName = "SideComboBombItem";
    SideComboBombItem() : ComboBombItem("sidecombobomb", kindName, BombPattern::Side) {}
    static auto ParseExtraSpec(const std::string& extra) {
        return ParseItemExtraSpec<PelletExtraSpec>(extra, kindName);
    }
};

using CrossComboBombItemExtraSpec = PelletExtraSpec;
class CrossComboBombItem : public ComboBombItem {
public:
    static constexpr auto kindName = "CrossComboBombItem";
    CrossComboBombItem() : ComboBombItem("crosscombobomb", kindName, BombPattern::Cross) {}
    static auto ParseExtraSpec(const std::string& extra) {
        return ParseItemExtraSpec<PelletExtraSpec>(extra, kindName);
    }
};

using DiagComboBombItemExtraSpec = PelletExtraSpec;
class DiagComboBombItem : public ComboBombItem {
public:
    static constexpr auto kindName = "DiagComboBombItem";
    DiagComboBombItem() : ComboBombItem("diagcombobomb", kindName, BombPattern::Diag) {}
    static auto ParseExtraSpec(const std::string& extra) {
        return ParseItemExtraSpec<PelletExtraSpec>(extra, kindName);
    }
};

} // namespace flonk
