#pragma once

namespace flonk {

// Registers the bombs, blockers and special pieces.
void RegisterSpecialItemTemplates();

} // namespace flonk
