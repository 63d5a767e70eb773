#pragma once

#include <string>

namespace flonk {

// Two facts on one line, each already localised.
inline std::string JoinWithBullet(const std::string& first, const std::string& second) {
    return first + "  •  " + second;
}

} // namespace flonk
