#pragma once

#include "items/blockers/WanderingItem.h"
#include "items/shared/Configurable.h"
#include "items/shared/Sides.h"
#include "items/shared/Turner.h"

namespace flonk {

struct SneakyBlockerItemExtraSpec {
    static constexpr auto kindName = "SneakyBlockerItem";
    static SneakyBlockerItemExtraSpec Default() { return {5, 5, true, true, true, true, ""}; }

    void Fields(FieldVisitor& field) {
        field("stageCount", stageCount);
        field("sneakFactor", sneakFactor);
        field("sneakTop", sneakTop);
        field("sneakRight", sneakRight);
        field("sneakBottom", sneakBottom);
        field("sneakLeft", sneakLeft);
        field("cabooseRotation", cabooseRotation);
    }

    unsigned stageCount = 0;
    unsigned sneakFactor = 0; // the chance of sneaking after a move, in tenths
    bool sneakTop = false;
    bool sneakRight = false;
    bool sneakBottom = false;
    bool sneakLeft = false;
    std::string cabooseRotation; // "cw", "ccw", "random", or empty for none
};

// A blocker that sneaks to the sides that its border shows: after a move by chance, and toward any match that hits
// it. The border may make a quarter turn after every move, and the sides turn with it.
class SneakyBlockerItem : public Configurable<SneakyBlockerItemExtraSpec, WanderingItem> {
public:
    // The settings that change its picture, for the gallery.
    static std::vector<ExtraSpec> GetLookSettings();
    SneakyBlockerItem();

    static ItemPortrait GetPortrait(const std::string& extra);
    void UpdateConfig(const ExtraSpec& spec) override;
    ExtraSpec GetConfig() const override;

    bool IsCaboosable() const override { return GetSneakSideCount() > 0; }
    bool IsAugmentable() const override { return stage > 0; }
    void MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) override;

    // The cells that sneaky blockers are sneaking to, and which one goes where.
    Ref<WanderingItem> GetSneakDibs(int col, int row) const { return GetDibs({col, row}); }
    void SetSneakDibs(int col, int row, Ref<WanderingItem> blocker) { SetDibs({col, row}, std::move(blocker)); }
    void ClearSneakDibs(int col, int row) { ClearDibs({col, row}); }

protected:
    void SubclassUpdate() override;
    void SafetyWrappedCaboose(VoidDelegate done) override;
    void ShowStage() override;
    CellList GetWanderSteps() const override;
    void PlayWanderSound() override;

private:
    int GetSneakSideCount() const;
    void TurnBorder(VoidDelegate done);
    void SneakToward(Cell matched, VoidDelegate done);
    void Stretch();

    Ref<SpriteRenderer> borderSpriteRenderer;
    Sides<bool> sneakSides{{true, true, true, true}};
    std::string cabooseRotation;
    Turner turner{*this};
};

} // namespace flonk
