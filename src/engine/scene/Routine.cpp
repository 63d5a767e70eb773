/*
 * Drives a coroutine from one wait to the next: co_await stores a wait or an inner routine in the
 * promise, and a later Advance checks it before resuming.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Guarded.h"
#include "engine/scene/Time.h"

namespace flonk {

Wait NextFrame() {
    return {};
}

Wait WaitSeconds(double seconds) {
    return {.gameTime = Time::Now() + seconds};
}

Wait WaitRealSeconds(double seconds) {
    return {.realTime = Time::Real() + seconds};
}

Wait WaitUntil(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

Routine::~Routine() {
    if (coroutine)
        coroutine.destroy();
}

bool Routine::Advance() {
    promise_type& promise = coroutine.promise();
    // While an inner routine is unfinished, only it is advanced; once it ends, the outer one
    // resumes within the same call.
    if (promise.inner) {
        if (!promise.inner->Advance())
            return false;
        promise.inner.reset();
    } else {
        const Wait& wait = promise.wait;
        if (Time::FrameCount() < promise.firstFrame || !Time::IsReached(wait.gameTime) ||
            !Time::IsRealReached(wait.realTime) || (wait.condition && !wait.condition()))
            return false;
    }
    coroutine.resume();
    return coroutine.done();
}

void Routine::promise_type::unhandled_exception() {
    Guarded("a routine", [] { throw; });
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    firstFrame = Time::FrameCount() + 1;
    return {.isOver = false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine routine) {
    // Runs the inner routine at once up to its first wait. If it ends without waiting, isOver
    // makes await_ready true and the outer routine goes on without suspending.
    if (routine.Advance())
        return {.isOver = true};
    inner = std::make_unique<Routine>(std::move(routine));
    return {.isOver = false};
}

} // namespace flonk
