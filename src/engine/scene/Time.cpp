/*
 * Advances game and real time and cuts game time into fixed steps of 0.02 seconds. BeginFrame adds
 * the frame's time to the shared clocks; the caller then alternates BeginFixedStep and
 * EndFixedStep until the former returns false. What is left over carries into the next frame.
 */
#include "engine/scene/Time.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Reset.h"
#include "engine/scene/FrameClock.h"

namespace flonk {
namespace {

using MachineClock = std::chrono::steady_clock;

constexpr double startTime = 0.001;
constexpr double stepSeconds = 0.02;
// After a stall the game picks up where it was, rather than racing to catch up.
constexpr double longestFrame = 0.25;

struct Clocks {
    double game = startTime;
    double real = startTime;
    double unstepped = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::uint64_t frames = 0;
    std::uint64_t steps = 0;
    bool inFixedStep = false;
    bool followsMachine = false;
    MachineClock::time_point machineStart;
} clocks;

const OnReset rewind([] { clocks = {}; });

} // namespace

double Time::Now() {
    return clocks.game;
}

double Time::Real() {
    // When following the machine, real time also moves within a frame; otherwise it changes only
    // in BeginFrame.
    if (clocks.followsMachine)
        return startTime + std::chrono::duration<double>(MachineClock::now() - clocks.machineStart).count();
    return clocks.real;
}

float Time::Delta() {
    return clocks.inFixedStep ? fixedStep : clocks.delta;
}

float Time::RealDelta() {
    return clocks.realDelta;
}

float Time::Scale() {
    return clocks.scale;
}

void Time::SetScale(float scale) {
    clocks.scale = std::max(scale, 0.0f);
}

std::uint64_t Time::FrameCount() {
    return clocks.frames;
}

bool Time::IsReached(double deadline) {
    return Reaches(Now(), deadline);
}

bool Time::HasPassed(double since, double seconds) {
    return Reaches(Now(), since + seconds);
}

bool Time::IsRealReached(double deadline) {
    return Reaches(Real(), deadline);
}

bool Time::HasRealPassed(double since, double seconds) {
    return Reaches(Real(), since + seconds);
}

void FrameClock::FollowMachineClock() {
    clocks.followsMachine = true;
    clocks.machineStart = MachineClock::now();
}

void FrameClock::BeginFrame(double realSeconds) {
    // The real clock gets the whole frame, the rest only the covered part. A 2-second stall at
    // scale 0.5 adds 2 to real but 0.125 to game: six fixed steps, with 0.005 left over.
    const double covered = std::min(realSeconds, longestFrame);
    const double scaled = covered * clocks.scale;
    ++clocks.frames;
    clocks.real += realSeconds;
    clocks.game += scaled;
    clocks.unstepped += scaled;
    clocks.realDelta = static_cast<float>(covered);
    clocks.delta = static_cast<float>(scaled);
}

bool FrameClock::BeginFixedStep() {
    constexpr double roundingSlack = 1e-9;
    // The slack accepts a sum that rounding left just short of a step. Setting the scale to 0
    // during a step holds back those still owed.
    if (clocks.scale == 0 || clocks.unstepped + roundingSlack < stepSeconds)
        return false;
    clocks.unstepped -= stepSeconds;
    ++clocks.steps;
    clocks.inFixedStep = true;
    return true;
}

void FrameClock::EndFixedStep() {
    clocks.inFixedStep = false;
}

bool FrameClock::IsInFixedStep() {
    return clocks.inFixedStep;
}

std::uint64_t FrameClock::StepCount() {
    return clocks.steps;
}

float FrameClock::StepFraction() {
    // With 0.005 seconds left over this gives 0.25; the clamp also catches a remainder that the
    // slack took just below 0.
    return static_cast<float>(std::clamp(clocks.unstepped / stepSeconds, 0.0, 1.0));
}

} // namespace flonk
