#pragma once

#include "kit/Modal.h"
#include "screens/level/endings/KudoSpec.h"

namespace flonk {

class Board;
class KudoPanel;
struct LevelTrySpec;

// The card of a won level: a title to suit the win, the score, and a kudo for each goal and bonus.
class LevelVictoryUI : public Modal {
public:
    LevelVictoryUI();

    // The try has been logged already.
    void Init(Ref<Board> initBoard, const LevelTrySpec& levelTry);

private:
    std::string ScoreLine(unsigned topScore) const;
    std::vector<KudoSpec> ListKudos(const LevelTrySpec& levelTry, unsigned tryCount) const;
    void DoneButtonPressed();

    Ref<Label> titleText;
    Ref<Label> scoreText; // names the level
    Ref<Label> topScoreText;
    Ref<KudoPanel> kudoPanel;
    Ref<Button> doneButton;
    Ref<Board> board;
};

} // namespace flonk
