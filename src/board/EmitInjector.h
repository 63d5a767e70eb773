#pragma once

#include <optional>
#include <string>

#include "engine/scene/Ref.h"

namespace flonk {

class Board;

// The item that an emitter has chosen to make. For a "randomitem" the colour names the kind.
struct EmitResult {
    std::string flavor;
    std::string color;
    std::string extra;
};

// An extra source of items, which emitters ask before they fall back on a plain one.
class EmitInjector {
public:
    virtual ~EmitInjector() = default;

    void Init(Ref<Board> owner) {
        board = std::move(owner);
        SubclassInit();
    }

    virtual void SubclassInit() {}
    virtual std::optional<EmitResult> Emit() { return {}; }

protected:
    Ref<Board> board;
};

} // namespace flonk
