#pragma once

#include "items/shared/StagedItem.h"

namespace flonk {

// What the zap bug and the zap car share. Each sets off when it is zapped, or when a match of its body colour forms
// beside it; a white one answers to any. Every trip uses up a stage, if it has them, and changes a "random" colour.
class RovingItem : public StagedItem {
public:
    static constexpr auto defaultBodyColor = "white";

    const std::string& GetBodyColor() const { return bodyColor; }

    bool IsDraggable() const override { return Item::IsDraggable() && !IsZapAsyncing(); }
    bool IsMatchable() const override { return false; }
    bool IsZappable() const override { return Item::IsZappable() && !IsZapAsyncing(); }
    bool IsIndestructible() const override { return !IsStaged(); }
    bool ZapDestroysItem() const override { return IsSpent(); }
    bool SuppressItemZapSound() const override { return true; }
    int GetZapScoreValue() const override { return IsSpent() ? baseScoreValue : 0; }
    bool IsMatchListener() const override { return !IsSpent(); }

protected:
    static constexpr int baseScoreValue = 1000;

    explicit RovingItem(std::string flavor);

    // The picture of the body, in its present colour and pose.
    virtual void UpdateBodyColorSprite() = 0;

    void InitColor() override {}
    void SubclassClone(Item& clone) override;
    void ShowStage() override;

    void Configure(const std::string& newBodyColor, unsigned stageCount);
    bool AnswersToMatchAt(Cell matched) const;
    void CountTrip();
    void KeepNumeralUpright();

    Ref<Node> chassis; // turns, and carries the pictures
    Ref<SpriteRenderer> bodySpriteRenderer;
    Ref<SpriteRenderer> decalSpriteRenderer;
    Ref<SpriteRenderer> stageSpriteRenderer;

private:
    std::string GetRandomBodyColor() const;

    std::string bodyColor = defaultBodyColor;
    bool isRandomBodyColor = false;
};

} // namespace flonk
