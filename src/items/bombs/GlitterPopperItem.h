#pragma once

#include "items/bombs/BombItem.h"

namespace flonk {

// A bomb that zaps nothing, but showers five items with glitter. They count toward a glitter goal once zapped.
class GlitterPopperItem : public BombItem {
public:
    GlitterPopperItem();

    static bool IsItemGlitterable(const Item& item);

    bool SuppressItemZapSound() const override { return true; }

protected:
    void SubclassInit(const std::string& extra) override;
    void SubclassClone(Item& clone) override;
    void SubclassUpdate() override;
    void Detonate(VoidDelegate done) override;

private:
    void Twinkle();
    void AddItemAdornGlitter(Cell cell);

    Ref<Node> pointBase;
    Ref<SpriteRenderer> point1SpriteRenderer;
    Ref<SpriteRenderer> point2SpriteRenderer;
    Ref<SpriteRenderer> glitterBaseSpriteRenderer;
    Ref<SpriteRenderer> glitter1SpriteRenderer;
    Ref<SpriteRenderer> glitter2SpriteRenderer;
    float pulseFactor = 0.75f;
};

} // namespace flonk
