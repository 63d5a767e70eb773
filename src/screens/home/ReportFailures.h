#pragma once

#include <exception>

#include "engine/base/Log.h"
#include "server/WebManager.h"

namespace flonk {

// Runs something that the home screen can do without. If it fails, the log and the server hear of it.
template <class Work>
void ReportFailures(const std::string& what, Work&& work) {
    try {
        work();
    } catch (const std::exception& exception) {
        const std::string text = what + " exception: " + exception.what();
        Log("{}", text);
        WebManager::LogPlayerMiscStats("exception", text);
    }
}

} // namespace flonk
