#pragma once

#include <exception>
#include <utility>

namespace flonk {

// Runs its work as the scope ends, however it ends, and tells the work whether an exception is passing through, so
// that a flag set for the length of a block can never stay set:
//
//     const ScopeGuard clear([&](bool isUnwinding) { isBusy = false; });
template <class Work>
class ScopeGuard {
public:
    explicit ScopeGuard(Work work) : work(std::move(work)), exceptionsAtStart(std::uncaught_exceptions()) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard() { work(std::uncaught_exceptions() > exceptionsAtStart); }

private:
    Work work;
    int exceptionsAtStart;
};

} // namespace flonk
