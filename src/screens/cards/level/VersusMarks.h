#pragma once

#include <array>

#include "engine/ui/Image.h"

namespace flonk {

inline const std::array<std::string, 3> zapbotSkillLevels{"easy", "medium", "hard"};

// How many skill levels, from the easiest up, a versus level's status says are beaten.
std::size_t CountSkillsBeaten(const std::string& status);

// A row of three zapbot heads, one for each skill level, which take its colour once it is beaten. On a level button
// a beaten head also wears a sign; the cards show the colour alone.
class VersusMarks : public Widget {
public:
    enum class Signs { earned, none };

    explicit VersusMarks(float side, Color unearnedColor = Color::Gray(0.5f), Signs signs = Signs::none);

    void ShowSkillsBeaten(std::size_t count);

    // A plain "victory" dates from before there were skill levels, and lights the hard mark alone.
    void ShowStatus(const std::string& status);

    std::array<Color, 3> unearnedColors;

private:
    void Light(std::size_t skill, bool isEarned);

    std::array<Ref<Image>, 3> statusImages;
    std::array<Ref<Image>, 3> earnedImages; // none without signs
};

} // namespace flonk
