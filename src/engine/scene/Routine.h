#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace flonk {

// What a routine waits for. Every wait lasts at least until the next frame.
struct Wait {
    double gameTime = 0;
    double realTime = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait WaitSeconds(double seconds);
Wait WaitRealSeconds(double seconds);
Wait WaitUntil(std::function<bool()> condition);

// A member function that runs over several frames: it can `co_await` a wait or another routine, and is started
// with Node::StartRoutine. It takes its arguments by value, and is never a lambda with captures.
class Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine();

    // Runs on to the next wait, if the present one is over. True once the routine has ended.
    bool Advance();

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

struct Routine::promise_type {
    struct Pause : std::suspend_always {
        bool isOver;
        bool await_ready() const noexcept { return isOver; }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    Pause await_transform(Wait next);
    Pause await_transform(Routine routine);

    Wait wait;
    std::uint64_t firstFrame = 0;
    std::unique_ptr<Routine> inner;
};

} // namespace flonk
