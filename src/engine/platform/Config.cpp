/*
 * Loads, checks and holds the one Config in force. Load reads the shipped file and then the
 * optional override into a local value, each through ReadOver, which parses, checks and throws on
 * a fault. Only when both have passed does the result replace what Get returns, so a failed load
 * leaves the earlier values untouched.
 */
#include "engine/platform/Config.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Reset.h"
#include "engine/data/Json.h"
#include "engine/data/Regex.h"
#include "engine/data/Resources.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

namespace flonk {

namespace {

const OnReset reset([] { Config::Get() = {}; });

// What is wrong with values that are of the right type, if anything.
std::string FindFault(const Config& config) {
    // Space to tilde is the printable ASCII range, so control characters and accented letters are
    // refused as well as a wrong length.
    const Regex sixteenAscii("^[ -~]{16}$");
    if (!sixteenAscii.IsMatch(config.cipherKeySalt))
        return R"("cipherKeySalt" must be 16 ASCII characters)";
    if (!sixteenAscii.IsMatch(config.cipherInitVector))
        return R"("cipherInitVector" must be 16 ASCII characters)";
    // The outer group is optional, so an empty host passes. "play.example:8080" and "[::1]:443"
    // pass too; "play.example:123456" does not, as a port has at most five digits.
    if (!Regex(R"(^(([-_.A-Za-z0-9]+|\[[:0-9A-Fa-f]+\])(:[0-9]{1,5})?)?$)").IsMatch(config.serverHost))
        return R"("serverHost" must be a host name, with or without a port)";
    return {};
}

void ReadOver(Config& config, const std::string& path) {
    std::string fault;
    // The check runs only on a file that parsed, and sees the values as they stand after it,
    // including those from a file read earlier.
    if (FromJson(Files::Read(path), config, fault))
        fault = FindFault(config);
    if (!fault.empty())
        throw std::runtime_error(fmt::format("the configuration {} is malformed: {}", path, fault));
}

} // namespace

void Config::Fields(FieldVisitor& field) {
    field("cipherKeySalt", cipherKeySalt);
    field("cipherInitVector", cipherInitVector);
    field("playerDataPass", playerDataPass);
    field("playerLevelSuitePass", playerLevelSuitePass);
    field("cloudDataPass", cloudDataPass);
    field("devDataPass", devDataPass);
    field("serverHost", serverHost);
    field("serverCaFile", serverCaFile);
    field("loginName", loginName);
    field("loginPassword", loginPassword);
    field("storeLink", storeLink);
    field("mossgladeStoreLink", mossgladeStoreLink);
    field("termsLink", termsLink);
    field("privacyLink", privacyLink);
    field("copyrightText", copyrightText);
    field("ogPlayerId", ogPlayerId);
    field("privilegedPlayerIds", privilegedPlayerIds);
    field("privilegedMaxSharedLevelCount", privilegedMaxSharedLevelCount);
}

bool Config::IsServerOnThisMachine() const {
    static const Regex loopback(R"(^(localhost|127(\.[0-9]+){3}|\[::1\])(:|$))");
    return loopback.IsMatch(serverHost);
}

Config& Config::Get() {
    static Config config;
    return config;
}

void Config::Load(const std::string& overrideFile) {
    const auto shippedFile = Resources::Locate("config.json");
    if (!shippedFile)
        throw std::runtime_error("the game's assets are missing: there is no config.json among them");
    Config config;
    ReadOver(config, *shippedFile);
    if (!overrideFile.empty())
        ReadOver(config, overrideFile);
    // This assigns into the static object, so references from Get stay valid but see the new
    // values.
    Get() = std::move(config);
}

std::string Config::FindUserFile() {
    const std::string path = Folders::UserConfig() + "/config.json";
    return Files::Exists(path) ? path : std::string();
}

} // namespace flonk
