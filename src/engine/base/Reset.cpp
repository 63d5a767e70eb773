/*
 * Keeps the registered functions and runs them in the order they were added.
 */
#include "engine/base/Reset.h"

#include <vector>

namespace flonk {
namespace {

std::vector<void (*)()>& Registered() {
    // Built on first use, so a global OnReset in another file can register before this file's own
    // globals exist.
    static std::vector<void (*)()> registered;
    return registered;
}

} // namespace

OnReset::OnReset(void (*forget)()) {
    Registered().push_back(forget);
}

void OnReset::RunAll() {
    for (const auto forget : Registered())
        forget();
}

} // namespace flonk
