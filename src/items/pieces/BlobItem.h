#pragma once

#include "items/shared/BystanderItem.h"

namespace flonk {

class ColorEmblem;

// A colourless lump. Its first zap colours it, like the match beside it if there was one; from then on it matches as
// a plain piece does.
class BlobItem : public BystanderItem {
public:
    BlobItem();

    bool IsMatchable() const override { return isColored && Item::IsMatchable(); }
    bool ZapDestroysItem() const override { return isColored; }
    bool SuppressItemZapSound() const override { return true; }
    int GetZapScoreValue() const override { return isColored ? 3000 : 0; }
    bool IsMatchListener() const override { return !isColored; }
    void MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) override;

protected:
    void InitColor() override;
    void SubclassClone(Item& clone) override;
    void SafetyWrappedZap(VoidDelegate done) override;

private:
    Ref<ColorEmblem> emblem;
    std::string assignColor; // of the latest match beside it
    bool isColored = false;
};

} // namespace flonk
