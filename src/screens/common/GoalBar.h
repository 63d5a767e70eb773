#pragma once

#include "kit/Bar.h"

namespace flonk {

class AudioSource;

// A bar that fills toward a goal, and changes colour and chimes on reaching it. A goal of 0 is no goal.
class GoalBar : public Bar {
public:
    explicit GoalBar(Color fill = palette::sky, Color reachedColor = palette::lime)
        : Bar(fill), reachedColor(reachedColor) {}

    void Init(unsigned initGoalValue);
    void UpdateValue(unsigned newValue);

    // Without a source the bar is silent.
    void SetSoundAudioSource(Ref<AudioSource> source) { soundAudioSource = source; }
    void SetReachedColor(Color newColor) { reachedColor = newColor; }

    unsigned GetValue() const { return currValue; } // never above the goal
    unsigned GetGoalValue() const { return goalValue; }
    bool GoalReached() const { return goalValue != 0 && currValue == goalValue; }

private:
    Color reachedColor;
    Ref<AudioSource> soundAudioSource;
    unsigned goalValue = 0;
    unsigned currValue = 0;
};

} // namespace flonk
