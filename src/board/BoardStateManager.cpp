#include "board/BoardStateManager.h"

#include <algorithm>

#include "board/Board.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace flonk {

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
        state.isReady = false;
}

void BoardStateManager::UpdateActiveState() {
    if (updatingActiveState || (activeState && !activeState->isDone))
        return;
    BoardState& next = TakeReadyState();
    if (IsIdle() && &next == activeState)
        return;

    updatingActiveState = true;
    if (const BoardState* previous = std::exchange(activeState, &next))
        previous->cleanup();
    next.isDone = false;
    Guarded(next.name, [&next] { next.execute([&next] { next.isDone = true; }); });
    lastStateChangeTime = Time::Now();
    updatingActiveState = false;
}

BoardState& BoardStateManager::TakeReadyState() {
    for (BoardState& state : states)
        if (std::exchange(state.isReady, false))
            return state;
    return states.front();
}

const std::string& BoardStateManager::GetActiveState() const {
    static const std::string none;
    return activeState ? activeState->name : none;
}

BoardState* BoardStateManager::FindState(std::string_view name) {
    const auto found = std::ranges::find(states, name, &BoardState::name);
    return found != states.end() ? &*found : nullptr;
}

bool BoardStateManager::GetStateIsReady(std::string_view name) const {
    return std::ranges::any_of(states, [name](const BoardState& state) { return state.isReady && state.name == name; });
}

void BoardStateManager::SetStateIsReady(std::string_view name) {
    if (BoardState* state = FindState(name))
        state->isReady = true;
    else
        Log("BoardStateMap.SetStateIsReady called with unknown state {}", name);
}

void BoardStateManager::ClearStateIsReady(std::string_view name) {
    if (BoardState* state = FindState(name))
        state->isReady = false;
    else
        Log("BoardStateMap.ClearStateIsReady called with unknown state {}", name);
}

bool BoardStateManager::AnyStateIsReady() const {
    return std::ranges::any_of(states, &BoardState::isReady);
}

} // namespace flonk
