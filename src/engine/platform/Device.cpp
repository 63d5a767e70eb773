/*
 * Keeps what the game knows about its machine in one State, which begins as a fixed headless
 * device and returns to that on a reset. UseSystem fills it from the environment, the machine's id
 * file and SDL, and from then on the network state is refreshed as it is asked for. The setters
 * write to the same State, and the other functions mostly just read it.
 */
#include "engine/platform/Device.h"

#include <cstdlib>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/BuildInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/data/Crypto.h"
#include "engine/platform/Config.h"
#include "engine/platform/Files.h"

namespace flonk::Device {

namespace {

struct State {
    bool isSystem = false;
    std::string language = "en";
    std::string uniqueId = std::string(32, '0');
    bool isNetworkUp = true;
    Uint64 nextNetworkCheck = 0;
    bool isFocused = true;
    std::function<void(const std::string&)> linkOpener;
};

State state;

const OnReset reset([] { state = {}; });

std::string SystemLanguage() {
    // The first variable that is set and not empty decides, even if it names no language: LC_ALL=C
    // with LANG=de_DE.UTF-8 gives "en".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale)
            continue;
        // "es_MX.UTF-8" names a language; "C" and "POSIX" do not.
        const std::string name(locale);
        // Without a separator the search gives npos and substr keeps the whole name, so "de" stays
        // "de". "C.UTF-8" is cut to "C", which is not two letters long and so becomes "en".
        const std::string code = name.substr(0, name.find_first_of("_.@"));
        return code.size() == 2 ? code : "en";
    }
    return "en";
}

// The machine's own id is private, so the server gets one derived from it for this game alone.
std::string SystemId() {
    const std::string source = "/etc/machine-id";
    try {
        // The id depends on every argument here; changing one would give existing machines a new
        // id.
        return Crypto::ToHex(Crypto::DeriveKey(Files::Read(source), "flonk device id", 1, 16));
    } catch (const std::runtime_error&) {
        // A fresh State supplies the default id, whatever the shared one holds by now.
        return State().uniqueId;
    }
}

bool HasRunningInterface() {
    ifaddrs* interfaces = nullptr;
    // If the system cannot say, the network counts as up.
    if (getifaddrs(&interfaces) != 0)
        return true;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
        found |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(interfaces);
    return found;
}

// Screens ask at every step; the system is asked every other second.
void RefreshNetwork() {
    // On the headless device this returns at once, so a value from SetNetworkUp stays. After
    // UseSystem, the next check overwrites it.
    if (!state.isSystem || SDL_GetTicks64() < state.nextNetworkCheck)
        return;
    state.nextNetworkCheck = SDL_GetTicks64() + 2000;
    // A server on this machine is reached without any outside interface.
    state.isNetworkUp = Config::Get().IsServerOnThisMachine() || HasRunningInterface();
}

void OpenInDesktop(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        LogWarning("Device.OpenLink failed: {}", SDL_GetError());
}

} // namespace

void UseSystem() {
    state.isSystem = true;
    state.language = SystemLanguage();
    state.uniqueId = SystemId();
    state.linkOpener = OpenInDesktop;
}

const std::string& Language() {
    return state.language;
}

void SetLanguage(std::string code) {
    state.language = std::move(code);
}

const std::string& UniqueId() {
    return state.uniqueId;
}

std::string AppVersion() {
    return BuildInfo::Version();
}

bool IsInternetReachable() {
    if (Config::Get().serverHost.empty())
        return false;
    RefreshNetwork();
    return state.isNetworkUp;
}

void SetNetworkUp(bool isUp) {
    state.isNetworkUp = isUp;
}

bool IsFocused() {
    return state.isFocused;
}

void SetFocused(bool isFocused) {
    state.isFocused = isFocused;
}

void OpenLink(const std::string& url) {
    Log("Device.OpenLink {}", url);
    // With no opener set, the link is only logged.
    if (state.linkOpener)
        state.linkOpener(url);
}

void SetLinkOpener(std::function<void(const std::string&)> opener) {
    state.linkOpener = std::move(opener);
}

} // namespace flonk::Device
