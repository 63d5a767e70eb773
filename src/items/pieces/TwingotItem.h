#pragma once

#include "items/shared/BystanderItem.h"
#include "items/shared/Sides.h"
#include "items/shared/Turner.h"

namespace flonk {

class ColorEmblem;

// An ingot cast in two colours, split from corner to corner. A match beside it removes it only if it has the colour
// of the half that faces it. After every move it makes a quarter turn, always the same way.
class TwingotItem : public BystanderItem {
public:
    TwingotItem();

    const std::string& GetColorFacing(Side side) const { return facingColors[side]; }
    bool CanMatchColor(const std::string& matchColor, int matchCol, int matchRow) const;

    bool IsCaboosable() const override { return quarterTurn != 0; }
    bool SuppressItemZapSound() const override { return true; }
    int GetZapScoreValue() const override { return 2000; }
    void MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) override;

protected:
    void SubclassInit(const std::string& extra) override;
    void SubclassClone(Item& clone) override;
    void SubclassUpdate() override;
    void SafetyWrappedZap(VoidDelegate done) override;
    void SafetyWrappedCaboose(VoidDelegate done) override;

private:
    void Cast(const std::string& newNWColor, const std::string& newSEColor, float rotation);
    void RestAt(float rotation);
    void KeepEmblemsUpright();

    Ref<SpriteRenderer> seSpriteRenderer;
    Ref<ColorEmblem> nwEmblem;
    Ref<ColorEmblem> seEmblem;
    std::string nwColor;
    std::string seColor;
    Sides<std::string> facingColors; // as they were before any turn that is under way
    float restRotation = 0;
    float quarterTurn = 0;
    Turner turner{*this};
};

} // namespace flonk
