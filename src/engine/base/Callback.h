#pragma once

#include <functional>
#include <utility>

namespace flonk {

// A function to call later. Calling an empty one does nothing.
template <class... Args>
class Callback : public std::function<void(Args...)> {
    using Function = std::function<void(Args...)>;

public:
    using Function::Function;

    void operator()(Args... args) const {
        if (*this)
            Function::operator()(std::forward<Args>(args)...);
    }
};

// The done-callback by which every step that takes time reports its end. It may run inside the call that was
// given it, so take it out of its slot first: std::exchange(slot, {})().
using VoidDelegate = Callback<>;
using BoolDelegate = std::function<bool()>;

} // namespace flonk
