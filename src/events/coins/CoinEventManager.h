#pragma once

#include <array>

#include "engine/draw/Sprite.h"
#include "events/coins/LevelEventManager.h"

namespace flonk {

struct LevelData;

// An occurrence of a fest or a sticker party, with its theme's look.
struct CoinEventSpec : EventSpec {
    static constexpr Color gray = Color::Gray(0.5f);

    Color logoGradientStart = gray;
    Color logoGradientEnd = gray;
    Sprite sprite;   // the coin
    Sprite bgSprite; // its empty outline
    Sprite smallSprite;
    Sprite smallBgSprite;
    Color levelButtonSpriteColor = gray;
    Color levelButtonBgSpriteColor = gray;
    std::array<Color, 4> rewardColors{gray, gray, gray, gray}; // of the offers or wheels, the cheapest first

    void Fields(FieldVisitor& field);
};

// An event whose coins are collected in the main levels, banked by a win, and spent at home.
class CoinEventManager : public LevelEventManager {
public:
    // The look of the active occurrence, else of the pending one, else a grey one without pictures.
    const CoinEventSpec& GetLook() const;
    std::optional<Gradient> GetLogoGradient() const override;

    bool CoversSource(const std::string& dataSource) const;

    // These need an active occurrence; without one they log, and answer 0.
    unsigned GetFestCoinCount() const;
    unsigned GetLevelFestCoinCount(const std::string& levelId) const;
    unsigned GetLevelFestCoinMaxCount(const LevelData* level) const;
    void IncLevelFestCoinCount(const std::string& levelId, unsigned delta);
    void DecFestCoinCount(unsigned delta);

    // Takes the coins and grants the prizes, in one save. False, with nothing changed, when there are too few.
    bool Redeem(unsigned cost, const std::vector<std::string>& prizeNames);

protected:
    // The specs must be CoinEventSpecs.
    CoinEventManager(std::string logName, EventSpecList specList);

    virtual unsigned CoinsForMoves(unsigned moveCount) const = 0;
};

} // namespace flonk
