/*
 * Counts the open parts in shared state and runs `done` at zero.
 */
#include "engine/base/FanOut.h"

namespace flonk {

struct FanOut::Count {
    VoidDelegate done;
    // The first count is Close()'s own, so parts that end at once cannot run `done` while others
    // are still being started.
    int open = 1;

    void Release() {
        if (--open == 0)
            std::exchange(done, {})();
    }
};

FanOut::FanOut(VoidDelegate done) : count(std::make_shared<Count>(Count{std::move(done)})) {}

VoidDelegate FanOut::Part() const {
    ++count->open;
    return [count = count] { count->Release(); };
}

void FanOut::Close() const {
    count->Release();
}

} // namespace flonk
