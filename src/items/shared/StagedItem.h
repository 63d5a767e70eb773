#pragma once

#include "engine/draw/Sprite.h"
#include "items/Item.h"

namespace flonk {

// A piece that wears down through up to nine stages. `stage` counts up: 0 has nine layers left and 8 has one, which
// the next zap takes together with the piece. Settings give the layers left, as `stageCount`.
class StagedItem : public Item {
public:
    static constexpr int stageLimit = 9;
    static constexpr int maxValidStageCount = stageLimit;

    // A kind whose default count is 0 lasts for ever unless its settings give it stages.
    explicit StagedItem(std::string flavor, unsigned defaultStageCount = 5);

    int GetStage() const { return stage; }
    static int GetMaxStage() { return stageLimit - 1; }
    bool IsStaged() const { return isStaged; }
    bool IsAtLastStage() const { return isStaged && stage >= GetMaxStage(); }
    bool IsSpent() const { return isStaged && stage >= stageLimit; } // for kinds that go after their last stage
    void SetStage(int newStage);

    // 0 when it has no stages. A count outside 1 to 9 leaves the stage alone or, where stages are optional, ends them.
    unsigned GetStageCount() const { return isStaged ? stageLimit - stage : 0; }
    void SetStageCount(unsigned stageCount);

    bool ZapDestroysItem() const override { return IsAtLastStage(); }

    // The digit 1 to 9, two thirds of a cell high; none for any other number.
    static Sprite NumeralSprite(unsigned number);

protected:
    // Brings the pictures up to date. Every change of stage calls it; a kind calls it itself for its first look.
    virtual void ShowStage() = 0;

    // This stage's picture out of "<prefix>0" to "<prefix>8".
    Sprite StageSprite(std::string_view prefix) const;

    // The name of that picture for a count of layers. For a count outside 1 to 9 no picture has it.
    static std::string StageSpriteName(std::string_view prefix, unsigned stageCount);

    void SubclassClone(Item& clone) override;

    // For a kind whose stage the board and the editor set: one outside its layers changes nothing, and is logged.
    void SetStageWithinLayers(std::string_view kindName, int newStage);

    int stage;

private:
    const bool areStagesOptional;
    bool isStaged;
};

} // namespace flonk
