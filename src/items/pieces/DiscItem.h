#pragma once

#include "items/shared/Configurable.h"
#include "items/shared/PelletExtraSpec.h"

namespace flonk {

class ColorEmblem;
class PelletBadge;

struct DiscItemExtraSpec : PelletExtraSpec {
    static constexpr auto kindName = "DiscItem";
};

// A piece that matches by colour and outlasts two zaps. The third sets it spinning, and it hits every other item of
// its colour as if that had been matched.
class DiscItem : public Configurable<DiscItemExtraSpec> {
public:
    DiscItem();

    void UpdateConfig(const ExtraSpec& spec) override;
    ExtraSpec GetConfig() const override { return {{pelletFlavor}}; }
    int GetStage() const { return stage; }
    const std::string& GetPelletFlavor() const { return pelletFlavor; }

    bool IsShufflable() const override { return false; }
    bool ZapDestroysItem() const override { return stage >= lastStage - 1; }
    bool SuppressItemZapSound() const override { return true; }
    int GetZapScoreValue() const override { return stage >= lastStage ? 5000 : 0; }
    void SimZap(MultiZapManager& collector) override;

protected:
    void InitColor() override;
    void SubclassClone(Item& clone) override;
    void SafetyWrappedZap(VoidDelegate done) override;

private:
    static constexpr int lastStage = 3;

    void ShowStage();
    bool IsOfOwnColor(const Ref<Item>& item) const;
    void Detonate(VoidDelegate done);
    void Strike(const MultiZapManager& blast, VoidDelegate done);

    Ref<ColorEmblem> emblem;
    Ref<PelletBadge> pelletBadge;
    int stage = 0;
    std::string pelletFlavor;
};

} // namespace flonk
