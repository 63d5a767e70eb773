#pragma once

#include <exception>
#include <string_view>

#include "engine/base/Log.h"

namespace flonk {

// The edge between the engine and game code: an exception is logged here, and the frame goes on.
template <class Work>
void Guarded(std::string_view where, Work&& work) {
    try {
        work();
    } catch (const std::exception& exception) {
        LogError("***exception in {}: {}", where, exception.what());
    }
}

} // namespace flonk
