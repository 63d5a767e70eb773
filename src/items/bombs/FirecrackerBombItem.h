/*
 * Declares a bomb whose blast outlasts the call that starts it, so the pending done is kept in a
 * member while the fuse routine runs.
 */
#pragma once

#include "items/bombs/PelletBombItem.h"
#include "items/shared/Configurable.h"
#include "items/shared/HeldCallback.h"

namespace flonk {

struct FirecrackerBombItemExtraSpec : PelletExtraSpec {
    static constexpr auto kindName = "FirecrackerBombItem";
};

// A bomb that burns down its fuse, and then hits five items from all over the board.
class FirecrackerBombItem : public Configurable<FirecrackerBombItemExtraSpec, PelletBombItem> {
public:
    FirecrackerBombItem();

    void UpdateConfig(const ExtraSpec& spec) override { SetPelletFlavor(spec.pelletFlavor); }
    // The outer braces build the spec, and the inner ones its PelletExtraSpec base.
    ExtraSpec GetConfig() const override { return {{GetPelletFlavor()}}; }

    bool SuppressItemZapSound() const override { return true; }
    void CollectBlast(MultiZapManager& blast, PreZapSpotCondDelegate condition) const override;

protected:
    void SubclassInit(const std::string& extra) override;
    void Detonate(VoidDelegate done) override;

private:
    // Takes the list by value, because the routine goes on after Detonate has returned, when a
    // reference would dangle.
    Routine LightFuseAndRun(std::vector<Ref<Item>> targets);
    void Fire(const std::vector<Ref<Item>>& targets, VoidDelegate done);

    Ref<SpriteRenderer> sizzleSpriteRenderer;
    HeldCallback fuseCallback{*this};
};

} // namespace flonk
