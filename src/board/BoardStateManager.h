#pragma once

#include <array>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Callback.h"

namespace flonk {

class Board;

// One thing that the board does by itself. It runs from Execute until it calls the done-callback that it is given,
// which may be inside Execute or frames later; Cleanup runs when the next state takes over.
class BoardState {
public:
    BoardState(std::string name, Callback<VoidDelegate> execute, VoidDelegate cleanup = {});

    const std::string& GetName() const { return name; }

    // Asked for and not yet taken.
    bool GetIsReady() const { return isReady; }
    void SetIsReady() { isReady = true; }
    void ClearIsReady() { isReady = false; }
    bool GetAndClearIsReady() { return std::exchange(isReady, false); }

    bool GetIsExecuting() const { return isExecuting; }
    bool GetIsDone() const { return isDone; }

    void Execute();
    void ExecuteDone();
    void Cleanup() { cleanup(); }

private:
    std::string name;
    Callback<VoidDelegate> execute;
    VoidDelegate cleanup;
    bool isReady = false;
    bool isExecuting = false;
    bool isDone = false;
    bool isFailing = false;
};

// Runs the board's states one at a time. Anyone may mark a state ready; once a frame, when the last state is done,
// the first ready one of "idle", "cascade", "match", "shift" and "caboose" starts, or else the board falls idle.
class BoardStateManager {
public:
    explicit BoardStateManager(Board& board);
    BoardStateManager(const BoardStateManager&) = delete;

    void Reset();
    void UpdateActiveState();

    // Empty before the first step.
    const std::string& GetActiveState() const;
    bool IsIdle() const { return activeState == &states.front(); }
    double GetLastStateChangeTime() const { return lastStateChangeTime; }

    bool GetStateIsReady(std::string_view name) const;
    void SetStateIsReady(std::string_view name);
    void ClearStateIsReady(std::string_view name);
    bool AnyStateIsReady() const;

private:
    BoardState* FindState(std::string_view name);
    BoardState& TakeReadyState();

    std::array<BoardState, 5> states;
    BoardState* activeState = nullptr;
    bool updatingActiveState = false;
    double lastStateChangeTime = 0;
};

} // namespace flonk
