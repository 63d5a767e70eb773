#pragma once

#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace flonk {
class Button;
}

// Functions that the whole game shares: the saved-file cipher, timestamps, texts for timers and
// numbers, the cleaning of names that players type, and a few facts about the device.
namespace flonk::Utils {

// Base64 text of the encrypted data. Salt and vector are fixed, so equal input gives equal output.
std::string Encrypt(std::string_view data, std::string_view password);
// Gives "" for a wrong password or damaged cipher bytes. Text that is not Base64 throws.
std::string Decrypt(std::string_view data, std::string_view password);
// 32 lowercase hexadecimal digits.
std::string GetMd5Hash(std::string_view input);

// A timestamp reads "20270131.235959" and carries no zone.
std::string DateTimeToTimestampString(DateTime dateTime);
// Anything but a timestamp of a real date is logged and reads as DateTime::Max().
DateTime TimestampStringToDateTime(std::string_view timestamp);
// The eight digits of the date, or "" if the text is not a timestamp.
std::string GetTimestampDateString(std::string_view timestamp);
// The device's local time now, as the player's records store it.
std::string GetLocalTimestamp();

// "12:05", or from an hour on "1:00:00".
std::string GetHMSTimerString(unsigned timerSeconds);
// The localised days, hours or minutes left until a universal time; "" once it has come.
std::string GetWordyTimerString(DateTime dateTime);
// The number with the digit grouping of the device's language.
std::string GetUintString(unsigned value);
std::string GetLevelPlayStatusText(unsigned playCount);

// Reduces a typed name or title to single-spaced plain ASCII that is safe to send and to show.
std::string SanitizeInput(std::string_view text, bool trimLeadingSpacesOnly);
bool IsStringOffensive(std::string_view text);
// The game server's stand-ins for the backslashes of JSON text.
std::string EscapeJsonDataForWeb(std::string_view json);
std::string UnescapeJsonDataFromWeb(std::string_view text);
std::string IgpayAtinlay(std::string_view input);

// True on screens wider than 1.7 to 1.
bool PreferAltLayout();
std::string GetDeviceUniqueId();
std::string GetPlatformName();
// These open the store pages of this game and of our other one, if their links are configured.
void LaunchAppStore();
void LaunchAppStoreMossglade();
// Shows a button as selected; a second call puts it back.
void SwapButtonPressedAndImageColors(Button& button);

// A stopwatch on real time, for finding out where a scene's start goes.
void StopwatchReset(bool silent, std::string nextInfo);
float StopwatchDelta(bool reset, std::string_view info);

// The game writes no log of its own: both do nothing. Code in this namespace logs with flonk::Log, which this
// Log hides.
void Log(std::string_view message);
void WriteLogFile();

} // namespace flonk::Utils
