/*
 * Gives the driver a "set" action, which changes one hub setting or possession, and a "save"
 * command, which answers with the player's record as JSON. Set picks a helper by the first word
 * and hands it the second, read as the type that key needs. The helpers work on the shared
 * GameManager and its player data, and where they check a value they throw a DriverError before
 * they change anything.
 */
#include "driver/HubCommands.h"

#include "driver/Driver.h"
#include "hub/GameManager.h"
#include "hub/language/LanguageManager.h"
#include "hub/player/PlayerDataManager.h"

namespace flonk {
namespace {

// Wraps the record so that the JSON has it under the name "record". It holds a copy, taken when
// the command runs.
struct SaveReport {
    PlayerData record;

    void Fields(FieldVisitor& field) { field("record", record); }
};

void SetLanguage(const std::string& code) {
    // An empty display name is the sign that the code is not a known language.
    if (LanguageManager::GetLanguageDisplayName(code).empty())
        throw DriverError("unknown language: " + code);
    GameManager::SetLanguageCode(code);
}

void SetSkill(const std::string& skill) {
    if (skill != "easy" && skill != "medium" && skill != "hard")
        throw DriverError("unknown skill: " + skill);
    GameManager::SetZapbotSkillLevel(skill);
}

void SetLives(int lives) {
    // Checked while the number is still signed: cast to unsigned first, -1 would turn into a huge
    // count.
    if (lives < 0 || lives > static_cast<int>(PlayerDataManager::maxLives))
        throw DriverError(fmt::format("lives run from 0 to {}", PlayerDataManager::maxLives));
    PlayerDataManager& player = GameManager::GetPlayerDataManager();
    player.GetPlayerData().lives = static_cast<unsigned>(lives);
    player.UpdateRegenLivesTimer();
    // Adding none saves the record and tells the screens.
    GameManager::IncLives(0);
}

// The game itself never takes the flag back, so that is done on the record.
void SetUnlockAll(bool on) {
    PlayerDataManager& player = GameManager::GetPlayerDataManager();
    if (on) {
        // Turning it off when it is off already writes and saves nothing.
        GameManager::EnableInfiniKeys();
    } else if (GameManager::IsInfiniKeysEnabled()) {
        player.GetPlayerData().unlockableStatSpecs.Set({"infinipurchase", "keys", ""});
        player.SavePlayerData();
    }
}

void SetArcadeTokens(int count) {
    if (count < 0)
        throw DriverError("tokens cannot be fewer than 0");
    // The manager is given differences, not totals. With 5 tokens, asking for 8 adds 3 and asking
    // for 2 takes 3 away. Comparing first keeps the unsigned subtraction from wrapping below 0,
    // and an equal count takes away 0.
    const unsigned have = GameManager::GetArcadeTokenCount();
    if (static_cast<unsigned>(count) > have)
        GameManager::IncArcadeTokenCount(static_cast<unsigned>(count) - have);
    else
        GameManager::DecArcadeTokenCount(have - static_cast<unsigned>(count));
}

// The message names unlockall, so another key that used this check would need a message of its
// own.
bool OnOrOff(int value) {
    if (value != 0 && value != 1)
        throw DriverError("unlockall takes 0 or 1");
    return value == 1;
}

void Set(const CommandArguments& args) {
    const std::string& key = args.Word(0);
    if (key == "language")
        SetLanguage(args.Word(1));
    else if (key == "speed")
        GameManager::SetSpeed(args.Float(1));
    else if (key == "skill")
        SetSkill(args.Word(1));
    else if (key == "lives")
        SetLives(args.Int(1));
    else if (key == "unlockall")
        SetUnlockAll(OnOrOff(args.Int(1)));
    else if (key == "tokens")
        SetArcadeTokens(args.Int(1));
    else
        throw DriverError("unknown key: " + key);
}

} // namespace

void AddHubCommands(Driver& driver) {
    driver.AddAction("set", Set);
    driver.AddCommand("save", [](const CommandArguments&) {
        return ToJson(SaveReport{GameManager::GetPlayerDataManager().GetPlayerData()});
    });
}

} // namespace flonk
