#pragma once

#include "kit/Modal.h"

namespace flonk {

class Board;
class BonusGoalMultiMatchUI;
class BonusGoalMultiZapUI;
class BonusGoalPanel;
class BonusGoalUI;

// The card inside a level that explains the bonus goal which earns a chapter key, and how far the player has come.
class ChapterKeyDetailUI : public Modal {
public:
    ChapterKeyDetailUI();

    void Init(Ref<Board> board, VoidDelegate callback);
    void DoneButtonPressed();

private:
    void RefreshGoalProgress(const BonusGoalUI& bonusGoal);
    void ShowGoal(const BonusGoalPanel& goal, const std::string& desc, const Ref<Widget>& panel);
    void ShowMultiMatch(const BonusGoalMultiMatchUI& goal);
    void ShowMultiZap(const BonusGoalMultiZapUI& goal);

    Ref<Image> keyImage;
    Ref<Label> detailText;
    Ref<Widget> multiMatchPanel;
    Ref<Widget> multiZapPanel;
    Ref<Widget> zapItemRow;
    Ref<Label> multiZapValueText;
    Ref<Label> goalCompleteText;
    VoidDelegate doneCallback;
};

} // namespace flonk
