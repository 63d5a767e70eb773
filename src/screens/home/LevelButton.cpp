/*
 * Builds and runs one row of the level list. The constructor creates the lasting children and
 * hides those that depend on the level, and Init then colours the row, fills in its texts and adds
 * the marks that the level has earned. Highlight and glow share a single border image and are kept
 * purely as start and end times, which OnFixedStep turns into a pulsing colour. A press, whether
 * by the player or by the column, leaves through the callback given to Init.
 */
#include "screens/home/LevelButton.h"

#include "engine/data/Text.h"
#include "engine/scene/Time.h"
#include "events/coins/FestManager.h"
#include "events/coins/PowerupPartyManager.h"
#include "events/coins/StickerPartyManager.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/levels/LevelSource.h"
#include "kit/Chuff.h"
#include "kit/Typography.h"
#include "kit/Ui.h"
#include "screens/cards/level/VersusMarks.h"
#include "screens/home/EventBadge.h"
#include "server/CloudDataManager.h"

namespace flonk {
namespace {

constexpr Color borderBaseColor = Color::Hex(0xfff3a8);
constexpr Color borderHighlightColor{1, 0.55f, 0, 1};
// A name of exactly 24 characters still stays on one line; wrapping starts at 25.
constexpr std::size_t longestOneLineName = 24;
// The blend runs from 0 to 1 and back, so a factor of 8 gives a full pulse every 0.25 on the clock
// of Time::Now, while the glow's factor of 1 takes 2.
constexpr float highlightPingPongFactor = 8;
constexpr float glowPingPongFactor = 1;

constexpr Color zapbotVictory1Gray{0.79f, 0.77f, 0.41f, 0.53f};
constexpr Color zapbotVictory2Gray{0.8f, 0.62f, 0.43f, 0.53f};
constexpr Color zapbotVictory3Gray{0.8f, 0.45f, 0.53f, 0.53f};

// "special" and "locked" are settled before any result is looked at. A versus level turns green at
// "victory3" alone, so "victory1" leaves it blue, while an ordinary level turns green at
// "victory".
Color FaceOf(const std::string& status, bool isVersus) {
    if (status == "special")
        return palette::purple;
    if (status == "locked")
        return Lerp(palette::slate, palette::navy, 0.45f);
    return status == (isVersus ? "victory3" : "victory") ? palette::green : palette::blue;
}

} // namespace

LevelButton::LevelButton() {
    auto ui = Ui(this).Height(height).Pad({10, 14, 4, 10}).OnClick({this, &LevelButton::OnPress});
    auto plate = ui.Add<Image>("numberPlate", Color::Black().WithAlpha(0.2f), 13.0f).Size(56, 48).Pad(4, 0);
    numberPlate = plate;
    levelNumberText = plate.Text("levelNumberText");
    levelNameText = ui.Text("levelNameText").FontSize(25).Left().Grow().MaxHeight(54);
    // A player's title may be one long word, which is broken rather than shrunk past the readable size.
    levelNameText->EditStyle().wordBreakSize = readableSize;

    auto row = ui.Row(4).Named("marks");
    marks = row;
    // ShowEventBadge leaves this untouched when no event covers the source, so it has to start
    // hidden.
    festPanel = row.AddHidden<EventBadge>("festPanel");
    cloudImage = row.Picture("cloudImage", Sprite("home/shared"), 42).Hidden();
    borderImage = ui.Add<Image>("borderImage", Sprite("home/border"), borderBaseColor).Fill(-3).Hidden();
}

// The key, tick and versus marks are added as new children on each call, not updated, so a button
// is to be initialised once. LevelColumn::ShowMap makes a fresh button for every entry.
void LevelButton::Init(unsigned initLevelNumber, const std::string& initLevelName,
                       const LevelCompletionSpec& initLevelCompletionSpec, const std::string& initKeyStatus,
                       const std::string& initCloudStatus, LevelButtonDelegate initCallback, bool animateStatusImage) {
    // The fields are set first because ShowTexts and ShowVersusMarks read them instead of taking
    // parameters.
    levelNumber = initLevelNumber;
    levelCompletionSpec = initLevelCompletionSpec;
    callback = std::move(initCallback);

    const std::string& status = levelCompletionSpec.status;
    // Number 0 belongs to a special entry, which has no level data, so level is null there and the
    // uses below have to allow for it.
    const auto level = levelNumber != 0 ? GameManager::GetLevelDataManager().GetLevelData(levelNumber) : nullptr;
    const bool isVersus = LevelDataManager::IsVersusLevel(level);
    SetColor(FaceOf(status, isVersus));
    ShowTexts(initLevelName);

    // Any text at all in the cloud status counts as shared.
    UpdateLevelShared(!initCloudStatus.empty());
    auto ui = Ui(marks);
    if (!initKeyStatus.empty())
        ui.Picture("keyImage", Sprite(initKeyStatus == "keyGold" ? "home/keygold" : "home/keygray"), 48);
    // Locked and versus levels show the event too: they are there to be played for it.
    if (level && status != "special")
        ShowEventBadge(*level);
    // A versus level shows its marks whatever its status, and never the tick.
    if (isVersus) {
        ShowVersusMarks();
    } else if (status == "victory") {
        const Ref<Image> statusImage = ui.Picture("statusImage", Sprite("home/tick"), 44);
        if (animateStatusImage)
            Chuff(*statusImage);
    }
}

// With number 0 the plate and the whole row of marks go away and the name is centred, so a key or
// cloud set on such an entry stays out of sight.
void LevelButton::ShowTexts(const std::string& levelName) {
    numberPlate->SetActive(levelNumber != 0);
    marks->SetActive(levelNumber != 0);
    levelNameText->SetText(levelName);
    levelNameText->EditStyle().wrap = Text::Length(levelName) > longestOneLineName;
    if (levelNumber != 0)
        levelNumberText->SetText(std::to_string(levelNumber));
    else
        levelNameText->EditStyle().align = anchor::center;

    if (levelCompletionSpec.status == "locked")
        for (const Ref<Label>& text : {levelNumberText, levelNameText})
            text->SetColor(palette::softText.WithAlpha(0.8f));
}

void LevelButton::ShowVersusMarks() {
    const auto versusMarks =
        Ui(marks).Add<VersusMarks>("versusMarks", 40.0f, Color::Gray(0.5f), VersusMarks::Signs::earned).Gap(3);
    versusMarks->unearnedColors = {zapbotVictory1Gray, zapbotVictory2Gray, zapbotVictory3Gray};
    versusMarks->ShowStatus(levelCompletionSpec.status);
}

// One event at most: the fest first, then the powerup party, then the sticker party.
void LevelButton::ShowEventBadge(const LevelData& level) {
    const std::string source = GameManager::GetLevelDataSource();
    const FestManager& fest = GameManager::GetFestManager();
    const PowerupPartyManager& powerupParty = GameManager::GetPowerupPartyManager();
    const StickerPartyManager& stickers = GameManager::GetStickerPartyManager();
    // Fest and sticker party count coins per level through the same base class, so they share this
    // helper. It captures level by reference and must not outlive this call.
    const auto showCoins = [&](const CoinEventManager& event, EventBadge::Face full, EventBadge::Face empty) {
        festPanel->Show(full, empty, event.GetLevelFestCoinCount(level.levelId),
                        event.GetLevelFestCoinMaxCount(&level));
    };
    if (fest.CoversSource(source)) {
        showCoins(fest, {fest.GetFestSmallSprite(), fest.GetFestLevelButtonSpriteColor()},
                  {fest.GetFestSmallBgSprite(), fest.GetFestLevelButtonBgSpriteColor()});
    } else if (powerupParty.CoversSource(source)) {
        // The powerup party has a single reward per level: still available reads as 0 of 1,
        // already taken as 1 of 1.
        const unsigned collected = powerupParty.IsLevelRewardAvailable(level.levelId) ? 0 : 1;
        festPanel->Show({Sprite("events/bolt"), Color::White()}, {Sprite("events/boltbg"), Color::White()}, collected,
                        1);
    } else if (stickers.CoversSource(source)) {
        showCoins(stickers, {stickers.GetStickerSmallSprite(), stickers.GetLevelButtonSpriteColor()},
                  {stickers.GetStickerSmallBgSprite(), stickers.GetLevelButtonBgSpriteColor()});
    }
}

void LevelButton::UpdateLevelShared(bool newIsShared) {
    cloudImage->SetActive(newIsShared);
}

void LevelButton::RefreshLevelShared() {
    // For any other source the cloud keeps the state that Init gave it.
    if (levelNumber == 0 || GameManager::GetLevelDataSource() != levelSources::player)
        return;
    if (const auto level = GameManager::GetLevelDataManager().GetLevelData(levelNumber))
        UpdateLevelShared(GameManager::GetCloudDataManager().IsLevelShared(level->levelId));
}

// LevelColumn::AutoClickLevelButton calls this too, so a press made for the player takes the same
// path as a real one.
void LevelButton::OnPress() {
    // A copy, since the press may rebuild the column.
    LevelButtonDelegate{callback}(levelNumber, levelCompletionSpec, this);
}

// A nonzero end time is what marks a highlight as running. Calling this again during a highlight
// restarts both the pulse and its duration.
void LevelButton::ActivateHighlight(float highlightDeltaTime) {
    highlightStartTime = Time::Now();
    highlightEndTime = highlightStartTime + highlightDeltaTime;
    borderImage->SetActive(true);
}

// Nothing in this class sets the start time back to 0, so the glow lasts as long as the button. A
// second call merely restarts the pulse from the base colour.
void LevelButton::ActivateGlow() {
    glowStartTime = Time::Now();
    borderImage->SetActive(true);
}

void LevelButton::OnFixedStep() {
    // An end time of 0 means no highlight. While one runs it has the border to itself, and a glow
    // begun meanwhile becomes visible after it ends.
    if (highlightEndTime == 0) {
        if (IsGlowing())
            PulseBorder(glowStartTime, glowPingPongFactor);
    } else if (!Time::IsReached(highlightEndTime)) {
        PulseBorder(highlightStartTime, highlightPingPongFactor);
    } else {
        // The glow that follows a highlight may start in the very step in which the highlight ends.
        highlightStartTime = highlightEndTime = 0;
        // The border goes dark unless a glow is waiting, which then pulses from the next step on.
        borderImage->SetActive(IsGlowing());
    }
}

void LevelButton::PulseBorder(double since, float pingPongFactor) {
    // The times are subtracted as doubles and narrowed afterwards, so the pulse stays smooth when
    // the clock has grown large. For a highlight, 0.0625 after the start gives 0.0625 * 8 = 0.5,
    // halfway between the two colours.
    const float blend = PingPong(static_cast<float>(Time::Now() - since) * pingPongFactor, 1);
    borderImage->SetColor(Lerp(borderBaseColor, borderHighlightColor, blend));
}

} // namespace flonk
