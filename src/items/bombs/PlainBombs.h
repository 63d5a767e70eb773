/*
 * Defines four bombs that hand a picture flavour, a kind name and a pattern to the shared base,
 * which does the collecting and striking. The corner and side bombs also choose to vanish before
 * their cells are zapped, while the cross and diagonal ones stay until the zapping is done.
 */
#pragma once

#include "items/bombs/PatternBombItem.h"

namespace flonk {

// The four plain bombs, which differ in little but the shape of their blast.

using CornerBombItemExtraSpec = PelletExtraSpec;
class CornerBombItem : public PatternBombItem {
public:
    static constexpr auto kindName = "CornerBombItem";
    // Here kindName is the static constant above, which hides the base's member of that name and
    // can be read before the base exists. The base keeps only a view of it, so the text must
    // outlive the bomb, as a literal does.
    CornerBombItem() : PatternBombItem("cornerbomb", kindName, BombPattern::Corner) {}
    static auto ParseExtraSpec(const std::string& extra) {
        return ParseItemExtraSpec<PelletExtraSpec>(extra, kindName);
    }

protected:
    // This matters only without a pellet flavour, as Strike makes a flavoured bomb vanish first in
    // either case.
    bool VanishesBeforeZapping() const override { return true; }
};

using SideBombItemExtraSpec = PelletExtraSpec;
class SideBombItem : public PatternBombItem {
public:
    static constexpr auto kindName = "SideBombItem";
    SideBombItem() : PatternBombItem("sidebomb", kindName, BombPattern::Side) {}
    static auto ParseExtraSpec(const std::string& extra) {
        return ParseItemExtraSpec<PelletExtraSpec>(extra, kindName);
    }

protected:
    bool VanishesBeforeZapping() const override { return true; }
};

using CrossBombItemExtraSpec = PelletExtraSpec;
class CrossBombItem : public PatternBombItem {
public:
    static constexpr auto kindName = "CrossBombItem";
    CrossBombItem() : PatternBombItem("crossbomb", kindName, BombPattern::Cross) {}
    static auto ParseExtraSpec(const std::string& extra) {
        return ParseItemExtraSpec<PelletExtraSpec>(extra, kindName);
    }
};

using DiagBombItemExtraSpec = PelletExtraSpec;
class DiagBombItem : public PatternBombItem {
public:
    static constexpr auto kindName = "DiagBombItem";
    DiagBombItem() : PatternBombItem("diagbomb", kindName, BombPattern::Diag) {}
    static auto ParseExtraSpec(const std::string& extra) {
        return ParseItemExtraSpec<PelletExtraSpec>(extra, kindName);
    }
};

} // namespace flonk
