#pragma once

#include "engine/draw/Sprite.h"

namespace flonk {

// One of the white, tintable symbols in assets/art/icons: "left", "check", "close", "key", "home"...
inline Sprite Icon(const std::string& name) {
    return Sprite("icons/" + name);
}

} // namespace flonk
