#pragma once

#include <array>

#include "screens/level/bonus/BonusGoalPanel.h"

namespace flonk {

class FieldVisitor;

struct BonusGoalMultiZapConfigSpec {
    unsigned targetCount = 0;

    void Fields(FieldVisitor& field);
};

// The bonus goal that asks for a number of zap items of any kind.
class BonusGoalMultiZapUI : public BonusGoalPanel {
public:
    // The kinds that count, each with the colour in which it is pictured.
    static constexpr std::array<std::pair<const char*, const char*>, 7> zapColorMap{{{"hzap", "red"},
                                                                                     {"vzap", "orange"},
                                                                                     {"tzap", "yellow"},
                                                                                     {"azap", "green"},
                                                                                     {"hvzap", "blue"},
                                                                                     {"dzap", "purple"},
                                                                                     {"szap", "white"}}};

    explicit BonusGoalMultiZapUI(Ref<Board> board);

    void Init(const std::string& bonusGoalConfig) override;
    bool IsBonusGoalReached() const override { return goalValue >= GetTargetValue(); }
    unsigned GetGoalValue() const { return goalValue; }

private:
    bool Count(const Item& item) override;

    Ref<Label> goalValueText;
    unsigned goalValue = 0;
};

} // namespace flonk
