#include "support/ServerTest.h"

#include "engine/platform/Files.h"

namespace flonk {

ServerTest::ServerTest() {
    options.configFile = TempPath("server.json");
    Files::Write(options.configFile, server.ConfigJson());
    server.Configure();
    server.Edit([this](StandInWorld& world) { world.now = options.headlessDate; });
}

WebManager& ServerTest::Client() {
    const Ref<WebManager> present = WebManager::FindInScene();
    return *(present ? present : Root().Add<WebManager>("webManager"));
}

} // namespace flonk
