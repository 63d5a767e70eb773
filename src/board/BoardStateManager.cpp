/*
 * Steps the board through its automatic work, one state at a time. Each call of UpdateActiveState
 * does nothing until the active state has called its done-callback, then takes the first state
 * marked ready, cleans up the previous one and executes the new one. Other code sets or clears
 * marks by name; a mark is used up when its state is taken, and idle is taken when there is no
 * mark.
 */
#include "board/BoardStateManager.h"

#include <algorithm>

#include "board/Board.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeGuard.h"
#include "engine/scene/Time.h"

namespace flonk {

BoardState::BoardState(std::string name, Callback<VoidDelegate> execute, VoidDelegate cleanup)
    : name(std::move(name)), execute(std::move(execute)), cleanup(std::move(cleanup)) {}

void BoardState::Execute() {
    // Both flags are set before the call, because a state such as idle calls done inside execute;
    // setting them afterwards would wipe out its result.
    isExecuting = true;
    isDone = false;
    // The edge of the board's own work. A state that throws every time is tried again every frame, so only the first
    // exception of a streak is logged.
    try {
        execute([this] { ExecuteDone(); });
        isFailing = false;
    } catch (const std::exception& exception) {
        if (!std::exchange(isFailing, true))
            LogError("***exception in {}: {}", name, exception.what());
    }
}

void BoardState::ExecuteDone() {
    isExecuting = false;
    isDone = true;
}

// The order of the array is the order of priority, and idle must stay first: IsIdle and
// TakeReadyState refer to it as the front.
BoardStateManager::BoardStateManager(Board& board)
    : states{{
          {"idle",
           [&board](VoidDelegate done) {
               board.EnableSuggestedMoveAnim();
               done();
           },
           [&board] { board.DisableSuggestedMoveAnim(); }},
          {"cascade", [&board](VoidDelegate done) { board.CascadeAll(std::move(done)); }},
          {"match", [&board](VoidDelegate done) { board.MatchAll(std::move(done)); }},
          {"shift", [&board](VoidDelegate done) { board.Shift(std::move(done)); }},
          {"caboose", [&board](VoidDelegate done) { board.Caboose(std::move(done)); }},
      }} {}

void BoardStateManager::Reset() {
    activeState = nullptr;
    for (BoardState& state : states)
        state.ClearIsReady();
}

void BoardStateManager::UpdateActiveState() {
    if (updatingActiveState || (activeState && !activeState->GetIsDone()))
        return;
    BoardState& next = TakeReadyState();
    // Idle following idle is no change, so its Execute and Cleanup are not run again each frame.
    if (IsIdle() && &next == activeState)
        return;

    // Blocks a nested call from a Cleanup or an Execute, even after the new state has called done.
    updatingActiveState = true;
    const ScopeGuard clear([this](bool) { updatingActiveState = false; });
    if (BoardState* previous = std::exchange(activeState, &next))
        previous->Cleanup();
    next.Execute();
    lastStateChangeTime = Time::Now();
}

BoardState& BoardStateManager::TakeReadyState() {
    // Only the first mark is cleared. With match and shift both ready, match is taken now and
    // shift keeps its mark for a later step.
    for (BoardState& state : states)
        if (state.GetAndClearIsReady())
            return state;
    return states.front();
}

const std::string& BoardStateManager::GetActiveState() const {
    static const std::string none;
    return activeState ? activeState->GetName() : none;
}

BoardState* BoardStateManager::FindState(std::string_view name) {
    const auto found = std::ranges::find(states, name, &BoardState::GetName);
    return found != states.end() ? &*found : nullptr;
}

bool BoardStateManager::GetStateIsReady(std::string_view name) const {
    return std::ranges::any_of(
        states, [name](const BoardState& state) { return state.GetIsReady() && state.GetName() == name; });
}

void BoardStateManager::SetStateIsReady(std::string_view name) {
    if (BoardState* state = FindState(name))
        state->SetIsReady();
    else
        Log("BoardStateMap.SetStateIsReady called with unknown state {}", name);
}

void BoardStateManager::ClearStateIsReady(std::string_view name) {
    if (BoardState* state = FindState(name))
        state->ClearIsReady();
    else
        Log("BoardStateMap.ClearStateIsReady called with unknown state {}", name);
}

bool BoardStateManager::AnyStateIsReady() const {
    return std::ranges::any_of(states, &BoardState::GetIsReady);
}

} // namespace flonk
