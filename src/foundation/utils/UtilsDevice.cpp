/*
 * Answers questions about the device and its screen, opens store pages from configured links, and
 * swaps a button's colours.
 */
#include "engine/data/Text.h"
#include "engine/draw/Screen.h"
#include "engine/platform/Config.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "foundation/utils/Utils.h"

namespace flonk::Utils {
namespace {

void OpenStorePage(const std::string& link) {
    // A link with "://" is opened as it stands; anything else is taken as an app id and put behind
    // the market address.
    if (!link.empty())
        Device::OpenLink(Text::Contains(link, "://") ? link : "market://details?id=" + link);
}

} // namespace

bool PreferAltLayout() {
    const Vec2 size = Screen::Size();
    // The height is tested first to avoid dividing by zero. 1920 by 1080 is about 1.78 and passes;
    // 1280 by 800 is 1.6 and does not.
    return size.y > 0 && size.x / size.y > 1.7f;
}

std::string GetDeviceUniqueId() {
    return Device::UniqueId();
}

// The one platform that the game server knows.
std::string GetPlatformName() {
    return "android";
}

void LaunchAppStore() {
    OpenStorePage(Config::Get().storeLink);
}

void LaunchAppStoreMossglade() {
    OpenStorePage(Config::Get().mossgladeStoreLink);
}

void SwapButtonPressedAndImageColors(Button& button) {
    button.SetColor(std::exchange(button.tints.pressed, button.GetColor()));
}

} // namespace flonk::Utils
