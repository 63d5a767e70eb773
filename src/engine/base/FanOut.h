#pragma once

#include <memory>

#include "engine/base/Callback.h"

namespace flonk {

// Joins the parts of a step into one done-callback, which runs once, after Close() and the last part, even when
// parts finish at once. Copies share the count.
//
//     FanOut zaps(done);
//     for (const auto& item : items)
//         item->Zap(zaps.Part());
//     zaps.Close();
class FanOut {
public:
    explicit FanOut(VoidDelegate done);

    // Opens one more part, and gives the callback that ends it.
    [[nodiscard]] VoidDelegate Part() const;

    // Says that all parts have been started.
    void Close() const;

private:
    struct Count;
    std::shared_ptr<Count> count;
};

} // namespace flonk
