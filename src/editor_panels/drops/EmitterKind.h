#pragma once

namespace flonk {

// Drops and spawn spots share their panels. A spawn spot may also make pieces that cannot fall, with all their
// settings, and may do without plain items.
enum class EmitterKind { Drop, Spawn };

} // namespace flonk
