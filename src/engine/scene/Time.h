#pragma once

#include <cstdint>

// Game time and real time, in seconds. Both run on across scenes and are above 0 from the first frame, so that 0
// can mean "unset".
namespace flonk::Time {

inline constexpr float fixedStep = 0.02f;

// Delays are floats, and 0.05f is a little over 0.05, while the frames add up in binary. A delayed call, a wait or an
// animation is therefore over once the clock is this close to its end, so that a delay of N frames ends on frame N.
inline constexpr double reachSlack = 1e-5;

// The one rule for deadlines: a time read once has reached a deadline when it is at most the slack short of it.
// "Later than" and "at least" are the same thing here, so every deadline of the game is kept alike.
constexpr bool Reaches(double now, double deadline) {
    return now + reachSlack >= deadline;
}

// Game time. It follows the time scale, and stands still inside a frame.
double Now();

// Real time since start-up. Headless it is virtual, and stands still inside a frame too.
double Real();

// The game time that this frame covers, or the fixed step while one runs.
float Delta();

// The real time that this frame covers: for motion that must go on while the game is paused.
float RealDelta();

// At scale 0 no fixed step runs, and delayed calls, waits and animations stand still.
float Scale();
void SetScale(float scale);

std::uint64_t FrameCount();

// Whether game time has reached a deadline, and whether so many seconds of it have passed since a time.
bool IsReached(double deadline);
bool HasPassed(double since, double seconds);

// The same on the real clock.
bool IsRealReached(double deadline);
bool HasRealPassed(double since, double seconds);

} // namespace flonk::Time
