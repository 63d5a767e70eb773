#pragma once

#include <map>

#include "screens/level/events/EventLevelButton.h"

namespace flonk {

class Item;

// The powerup party's counter in a level. After each move a bolt hovers over the column of one of the zap power
// items; zapping that item where it stands catches the bolt, which flies here. Enough bolts and a win earn the
// level's powerup, which the button shows faintly until the bolts are all in.
class PowerupPartyLevelButton : public EventLevelButton {
public:
    static constexpr float reelStartTimeDelta = 0.4f;
    static constexpr char specialItemFlavorRegex[] = "^(?:azap|dzap|hvzap|hzap|szap|tzap|vzap)$";

    PowerupPartyLevelButton();

    void Init(Ref<Board> board, VoidDelegate callback);

    unsigned GetCollectedBoltCount() const { return collectedBoltCount; }
    unsigned GetTargetBoltCount() const { return targetBoltCount; }
    bool IsLevelRewardEarned() const { return collectedBoltCount >= targetBoltCount; }
    const std::string& GetLevelRewardPowerupName() const { return levelRewardPowerupName; }
    Ref<Node> GetBolt() const { return bolt; }
    int GetBoltCol() const { return boltCol; }

    // The board's listeners: the bolt moves after each move, and a zap of the item below it catches it.
    void PostMoveCallback();
    void OnZapCountChange(const std::string& zapCountName, unsigned count, Ref<Item> item);

private:
    void BoltItemCollected(Ref<SpriteRenderer> sprite);
    void OnReeled() override;
    Ref<Node> MakeBolt(const std::string& name) const;
    void PlaceBolt(Node& holder, int col) const;

    Ref<Image> powerupImage;
    std::string levelRewardPowerupName;
    std::map<unsigned, Ref<Item>> itemIdMap; // the items that the bolt may hover over, as they were after the move
    Ref<Node> bolt;
    int boltCol = -1;
    unsigned collectedBoltCount = 0;
    unsigned targetBoltCount = 0;
};

} // namespace flonk
