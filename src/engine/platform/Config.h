#pragma once

#include <string>
#include <vector>

namespace flonk {

class FieldVisitor;

// The values that belong to a build or an installation rather than to a player. The shipped ones
// are in assets/config.json, and a file of the user's may override single keys. Several are
// secrets: never log a value from here.
struct Config {
    // The saved-file cipher. Salt and vector are 16 ASCII characters each.
    std::string cipherKeySalt;
    std::string cipherInitVector;
    std::string playerDataPass;
    std::string playerLevelSuitePass;
    std::string cloudDataPass;
    std::string devDataPass;

    // The game server, as host[:port]. Without one the device counts as offline.
    std::string serverHost;
    // The certificate to trust in place of the system's.
    std::string serverCaFile;
    std::string loginName;
    std::string loginPassword;

    // A button or announcement whose link is empty is not shown. A store link is an address, or a
    // package identifier for the device's store.
    std::string storeLink;
    std::string mossgladeStoreLink;
    std::string termsLink;
    std::string privacyLink;
    std::string copyrightText;

    // The creator whose shared levels are highlighted; empty matches nobody.
    std::string ogPlayerId;
    std::vector<std::string> privilegedPlayerIds;
    unsigned privilegedMaxSharedLevelCount = 0;

    void Fields(FieldVisitor& field);
    bool IsServerOnThisMachine() const;

    // The values in force. Tests change them in place; a reset empties them.
    static Config& Get();
    // Reads the shipped values, then the override file if one is named. Throws std::runtime_error
    // with a line that names the file and the key at fault.
    static void Load(const std::string& overrideFile = {});
    // The user's own override file, or "" if there is none.
    static std::string FindUserFile();
};

} // namespace flonk
