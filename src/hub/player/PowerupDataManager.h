#pragma once

#include <string>
#include <vector>

namespace flonk {

class FieldVisitor;

// One powerup, from assets/Powerups. Its texts are English.
struct PowerupData {
    std::string internalName;
    std::string displayName;
    std::string desc;
    std::string guide; // shown while it waits for the player's tap
    unsigned tier = 0;
    unsigned seq = 0;
    int scoreValue = 0; // negative for one that is not used on the board

    void Fields(FieldVisitor& field);
};

// The same seven fields, as a record of their own for writing out as XML (ToXml). Nothing in the game needs it.
struct PowerupDataXml : PowerupData {
    static PowerupDataXml DataToXml(const PowerupData& data) { return {data}; }
    PowerupData XmlToData() const { return *this; }
};

// The catalogue of powerups, in the order in which they are shown. It loads on first use.
class PowerupDataManager {
public:
    const std::vector<PowerupData>& GetPowerupList(bool exclNonGamePowerups);

    // None, or an empty guide, for a name that is not in the catalogue.
    const PowerupData* GetPowerupData(const std::string& powerupName);
    std::string GetPowerupGuide(const std::string& powerupName);
    bool IsValidPowerupName(const std::string& powerupName) { return GetPowerupData(powerupName) != nullptr; }

private:
    void LoadPowerupListFromResources();

    bool loaded = false;
    std::vector<PowerupData> powerupList;
    std::vector<PowerupData> inGamePowerupList;
};

} // namespace flonk
