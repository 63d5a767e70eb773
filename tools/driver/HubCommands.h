#pragma once

namespace flonk {

class Driver;

// `set` changes a setting or a possession behind the screens' backs, and `save` shows the save record.
void AddHubCommands(Driver& driver);

} // namespace flonk
