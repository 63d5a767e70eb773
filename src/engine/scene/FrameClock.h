#pragma once

#include <cstdint>

// The engine's side of Time: what moves the clocks.
namespace flonk::FrameClock {

// Lets real time follow the machine's clock inside a frame, not only from frame to frame.
void FollowMachineClock();

void BeginFrame(double realSeconds);

// Begins a fixed step if one is due.
bool BeginFixedStep();
void EndFixedStep();

bool IsInFixedStep();
std::uint64_t StepCount();

// How far game time has gone from the last fixed step toward the next, 0 to 1.
float StepFraction();

} // namespace flonk::FrameClock
