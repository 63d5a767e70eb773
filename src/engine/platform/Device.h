#pragma once

#include <functional>
#include <string>

// Facts about the machine that the game runs on (the screen's are in engine/draw/Screen.h).
// After a reset it is a headless one: English, focused, with a fixed id, and opening no links.
namespace flonk::Device {

// Takes the language, the id and the way to open links from the desktop.
void UseSystem();

// The language of the user's interface, as a two-letter ISO 639-1 code.
const std::string& Language();
void SetLanguage(std::string code);

// 32 hexadecimal digits that stay the same on one machine and tell nothing else about it.
const std::string& UniqueId();
std::string AppVersion();

// False when no game server is configured, or when the machine has no network.
bool IsInternetReachable();
// Pulls or restores the headless device's network cable.
void SetNetworkUp(bool isUp);

bool IsFocused();
void SetFocused(bool isFocused);

// Shows the address in the user's browser or store.
void OpenLink(const std::string& url);
void SetLinkOpener(std::function<void(const std::string&)> opener);

} // namespace flonk::Device
