/*
 * Plays the three coin events, the fest, the sticker party and the powerup party, from their specs
 * to the player's saved totals. A test writes the specs and may change the level, then calls Play
 * for a board or OpenCard for a shop; both restart the engine so that the files are read, and then
 * set the official time. From there, moves, zaps and taps go through BoardDriver and Driver, and
 * the results are read from the screen, the buttons, the managers and the player's data.
 */
#include <fmt/core.h>

#include <cmath>
#include <set>

#include "board/Board.h"
#include "board/BoardSceneRefs.h"
#include "board/EmitInjector.h"
#include "driver/BoardCommands.h"
#include "driver/Driver.h"
#include "engine/audio/SoundCapture.h"
#include "engine/data/Json.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/RewardDataManager.h"
#include "events/coins/FestManager.h"
#include "events/coins/PowerupPartyManager.h"
#include "events/coins/StickerPartyManager.h"
#include "events/schedule/TimedEvents.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelSuite.h"
#include "hub/player/PlayerDataManager.h"
#include "items/Item.h"
#include "kit/GlossButton.h"
#include "kit/Palette.h"
#include "screens/events/fest/FestRedeemUI.h"
#include "screens/events/powerupparty/PowerupPartyInfoUI.h"
#include "screens/events/stickers/StickerPartyRedeemUI.h"
#include "screens/level/events/FestLevelButton.h"
#include "screens/level/events/PowerupPartyLevelButton.h"
#include "screens/level/events/StickerPartyLevelButton.h"
#include "sim/bots/TestBotDirector.h"
#include "support/GameTest.h"
#include "support/LevelPicture.h"
#include "support/OnScreen.h"

namespace flonk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The look of a fest or a sticker party, running from yesterday for ten days.
std::string CoinEventSpecJson(const std::string& internalName, const std::string& extra) {
    // Read once, so both ends of the window are reckoned from the same moment.
    const DateTime now = DateTime::UtcNow();
    // The extra text is put straight after the last value, so it has to be empty or begin with a
    // comma.
    return fmt::format(R"([{{"internalName":"{}","startTimestamp":"{}","endTimestamp":"{}",)"
                       R"("sprite":"events/snowflake","bgSprite":"events/snowflakebg",)"
                       R"("smallSprite":"events/snowflakesmall","smallBgSprite":"events/snowflakesmallbg"{}}}])",
                       internalName, Utils::DateTimeToTimestampString(now.AddDays(-1)),
                       Utils::DateTimeToTimestampString(now.AddDays(10)), extra);
}

// During one event: the whole level scene, on the first main level, or the event's card at home.
class CoinEventsTest : public GameTest {
protected:
    // Only writes the spec. The event exists once the engine has restarted, so this comes before
    // Play or OpenCard.
    void StartFest() {
        WriteAsset("FestSpecs/test.json",
                   CoinEventSpecJson("festtest", R"(,"festDisplayName":"snow fest","festItemDisplayName":"snowflake",)"
                                                 R"("festItemDisplayNamePlural":"snowflakes",)"
                                                 R"("festItemTemplate":"item.festitem.snowflake")"));
    }
    void StartStickerParty() { WriteAsset("StickerPartySpecs/test.json", CoinEventSpecJson("stickertest", "")); }
    void StartPowerupParty() { WriteAsset("PowerupPartySpecs/test.json", CoinEventSpecJson("pptest", "")); }

    // Opens the card on an empty scene, after a restart that loads the event.
    template <class Card>
    Ref<Card> OpenCard() {
        Restart();
        // Follows the restart, as the specs must be loaded before the official time can decide
        // which events run.
        TimedEvents::UpdateOfficialTimestamp(DateTime::UtcNow());
        // Stays hidden until Init has run, so the card is not shown before it is filled.
        const Ref<Card> card = Root().AddHidden<Card>("card");
        card->Init(nullptr, nullptr);
        RunFrame();
        return card;
    }

    void Play() {
        // Replaces the first main suite with the fixture's single level, so changes to that level
        // have to be made before Play.
        WriteAsset("Levels/LevelSuiteMC001.json", ToJson(LevelSuiteSO{.levels = {level}}));
        Restart();
        TimedEvents::UpdateOfficialTimestamp(DateTime::UtcNow());
        driver.Run("level main 1 1");
        // Fetched after the scene is open. A test that opens the level again has to look the board
        // up again.
        board = BoardDriver::FindBoard();
        BoardDriver::Settle();
    }

    // Lines up the three red items, which wins when red is the goal.
    void MakeTheMove() {
        // Spots are column and row, counted from the bottom left. The red at (1, 1) changes places
        // with the green at (1, 0), and the bottom row becomes three reds.
        BoardDriver::Drag({1, 1}, {1, 0});
        BoardDriver::Settle();
    }

    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        // Leaves out labels that something lies over; TextsIn does not, and asks only whether a
        // label is shown.
        for (const ScreenReport::Element& label : driver.ReadScreen().labels)
            if (!label.covered)
                texts.push_back(label.text);
        return texts;
    }

    // The shown texts inside one node, in its order.
    static std::vector<std::string> TextsIn(const Node& node) {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : node.FindAll<Label>())
            if (label->IsShown())
                texts.push_back(label->Text());
        return texts;
    }

    static PlayerDataManager& Player() { return GameManager::GetPlayerDataManager(); }

    Driver driver;
    // The fest item in the top left corner is spot (0, 4). The reds lie in the two lowest rows,
    // out of the way of what happens above.
    LevelData level = [] {
        LevelData picture = LevelFromPicture({"F b _ _ _", //
                                              "g b g _ _", //
                                              "_ _ _ _ _", //
                                              "_ r _ _ _", //
                                              "r g r _ _"},
                                             {{"F", {"festitem", "", ""}}});
        picture.levelGoalSpecs = {{"red", 3}};
        picture.initMoveCount = 30;
        return picture;
    }();
    Ref<Board> board;
};

TEST_F(CoinEventsTest, AFestWinBanksItsItemsOnTheLevelAndTheTotalForGood) {
    StartFest();
    Play();
    const Ref<FestLevelButton> button = board->GetFestButton();
    ASSERT_TRUE(button);
    // The fest's button takes the place of the logo.
    EXPECT_FALSE(board->GetSceneRefs().logoButton->IsActive());
    EXPECT_EQ(button->GetMaxFestCoinCount(), 5u); // 30 moves, one item for each 6

    BoardDriver::Zap({0, 4});
    BoardDriver::Settle();
    EXPECT_EQ(button->GetCollectedFestCoinCount(), 1u);
    EXPECT_EQ(Player().GetFestCoinCount("festtest"), 0u) << "nothing is banked before the win";

    MakeTheMove();
    ASSERT_EQ(BoardDriver::Result(), "victory");
    // Gives the victory screen time to list what was collected.
    RunFor(3);
    EXPECT_THAT(Texts(), Contains("1 snowflake collected"));
    // After a restart only saved data is left, so both the event's total and the level's own count
    // must have been written.
    Restart();
    EXPECT_EQ(Player().GetFestCoinCount("festtest"), 1u);
    EXPECT_EQ(Player().GetLevelFestCoinCount(level.levelId), 1u);
}

// Both arrive in one step: each counts, and the one that fills the level's coin plays the goal's sound.
TEST_F(CoinEventsTest, FestItemsFlyToTheCounterAndTheLastOfTheLevelSoundsTheGoal) {
    StartFest();
    level = LevelFromPicture({"F b F _ _", //
                              "g b g _ _", //
                              "_ _ _ _ _", //
                              "_ r _ _ _", //
                              "r g r _ _"},
                             {{"F", {"festitem", "", ""}}});
    level.initMoveCount = 12; // two items at most
    Play();
    const Ref<FestLevelButton> button = board->GetFestButton();
    ASSERT_EQ(button->GetMaxFestCoinCount(), 2u);
    SoundCapture sounds;
    BoardDriver::Zap({0, 4});
    // No settling in between, so both items are on their way to the counter together.
    BoardDriver::Zap({2, 4});
    // The count rises with the zaps, while the sounds and the filled coin wait for the items to
    // arrive.
    EXPECT_EQ(button->GetCollectedFestCoinCount(), 2u);
    RunFor(1);
    // One of each: the item that completes the level's two plays the goal's sound in place of the
    // usual one.
    EXPECT_EQ(sounds.Count("goal1"), 1);
    EXPECT_EQ(sounds.Count("itemCollect"), 1);
    EXPECT_EQ(button->Find("festImageMask").As<Widget>()->Anchors().max.y, 1) << "the coin is full";
}

TEST_F(CoinEventsTest, NoFestItemDropsWhileTwoAreOnTheBoard) {
    StartFest();
    level = LevelFromPicture({"F b F _ _", //
                              "g b g _ _", //
                              "_ _ _ _ _", //
                              "_ r _ _ _", //
                              "r g r _ _"},
                             {{"F", {"festitem", "", ""}}});
    // Thirty moves allow five items, so it is the two on the board that hold back the next, not
    // the level's limit.
    level.initMoveCount = 30;
    Play();
    const std::shared_ptr<EmitInjector> injector = board->GetEmitInjector();
    ASSERT_TRUE(injector);
    board->IncUsedMoveCount(10); // past the first planned drop
    EXPECT_FALSE(injector->Emit());

    // Leaves one item on the board, and the drop that was due already comes with the next request.
    BoardDriver::Zap({0, 4});
    BoardDriver::Settle();
    const auto dropped = injector->Emit();
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->flavor, "festitem");
}

TEST_F(CoinEventsTest, ADefeatWarnsOfTheItemsAndBanksNone) {
    StartFest();
    level.initMoveCount = 1;
    // The single move clears three reds, one short of the goal, and so loses the level.
    level.levelGoalSpecs = {{"red", 4}};
    Play();
    // Comes before the move, because that move ends the level.
    BoardDriver::Zap({0, 4});
    MakeTheMove();
    ASSERT_EQ(BoardDriver::Result(), "defeat");
    RunFor(3);
    EXPECT_THAT(Texts(), Contains("1 snowflake will be lost"));
    EXPECT_EQ(Player().GetFestCoinCount("festtest"), 0u);
}

TEST_F(CoinEventsTest, TheFestCardPausesTheLevelAndTellsWhatIsLeftToCollect) {
    StartFest();
    // Three of the level's five items were taken on an earlier try, so this try offers the 2 that
    // the card names.
    Player().IncLevelFestCoinCount("festtest", level.levelId, 3);
    Play();
    driver.Tap("#festButton");
    EXPECT_THAT(Texts(), Contains("it's the flOnk! snow fest!"));
    EXPECT_THAT(Texts(), Contains("collected on this level try: 0 of 2"));
    driver.Tap("got it");
    EXPECT_FALSE(Root().Find("festCanvas")->IsActive());
}

// On a level whose items earlier tries took in full, the fest's card cheers in English whatever the language, and
// the sticker party's in the player's own.
TEST_F(CoinEventsTest, TheFestsCheerForALevelCollectedInFullIsWrittenInEnglish) {
    StartFest();
    StartStickerParty();
    // Far above what the level offers, so nothing is left to collect, though the button still has
    // to be there.
    Player().IncLevelFestCoinCount("festtest", level.levelId, 99);
    Player().IncLevelFestCoinCount("stickertest", level.levelId, 99);
    const std::string stickersCheer =
        "you already collected all of the stickers for this level on previous level tries -- nice work!";
    for (const char* language : {"en", "es", "ru"}) {
        Play();
        ASSERT_TRUE(board->GetFestButton() && board->GetStickerPartyButton());
        // Set after the level has opened, so the cards must take up the language when they are
        // opened.
        GameManager::SetLanguageCode(language);
        const auto statusOf = [&](const std::string& button, const std::string& canvas) {
            driver.Tap("#" + button);
            const std::string status = Root().Find(canvas)->Find("levelStatusText").As<Label>()->Text();
            // The button's caption is translated as well, so it has to be looked for in the
            // current language.
            driver.Tap(Localize("got it"));
            return status;
        };
        EXPECT_EQ(statusOf("festButton", "festCanvas"),
                  "all festival items already collected on previous level tries -- nice work!")
            << language;
        EXPECT_EQ(statusOf("stickerPartyButton", "stickerPartyCanvas"), Localize(stickersCheer)) << language;
        // Guards the check above it: a missing translation would come back as the English text and
        // match itself.
        if (std::string(language) != "en") {
            EXPECT_NE(Localize(stickersCheer), stickersCheer) << language;
        }
    }
}

// The items, stickers and bolts of the events that run are read as the level opens, not when the first one shows.
TEST_F(CoinEventsTest, ALevelReadsAheadWhatItsEventsShow) {
    StartFest();
    StartStickerParty();
    StartPowerupParty();
    // A full board and a goal of 60 reds give the bot a long game, in which items, stickers and
    // bolts have time to appear.
    level = {.boardCols = 7,
             .boardRows = 7,
             .precreateItems = true,
             .levelGoalSpecs = std::vector<LevelGoalSpec>{{"red", 60}},
             .initMoveCount = 30};
    Play();
    ASSERT_TRUE(board->GetFestButton() && board->GetStickerPartyButton() && board->GetPowerupPartyButton());
    Renderer& renderer = engine->GetRenderer();
    // Forgetting the textures first makes the one paint after it stand for all that the opened
    // level needs.
    renderer.ForgetTextures();
    renderer.Paint();
    const unsigned drawnAtOpening = renderer.PictureCounts().drawn;

    const auto& bots = TestBotDirector::Of(*board)->GetTestBots();
    // The bot is chosen by its place in the list, so its name is turned into an index first.
    TestBotDirector::Of(*board)->SetBotIndex(
        static_cast<int>(std::ranges::find(bots, "randommove", &TestBot::botName) - bots.begin()));
    unsigned stickers = 0;
    // Plays until the level has a result or 300 seconds of game time have passed, and paints each
    // frame as a player would see it.
    for (double waited = 0; waited < 300 && BoardDriver::Result().empty(); waited += Engine::headlessFrameSeconds) {
        RunFrame();
        renderer.Paint();
        for (const Ref<Item>& item : board->GetItemList(""))
            stickers += item->tagSpriteRenderer && item->tagSpriteRenderer->sprite && item->IsShown();
    }
    // Without this and the next check, the equal picture counts could merely mean that the events
    // showed nothing.
    EXPECT_GT(board->GetFestButton()->GetCollectedFestCoinCount(), 0u);
    EXPECT_GT(stickers, 0u);
    EXPECT_EQ(renderer.PictureCounts().drawn, drawnAtOpening);
}

TEST_F(CoinEventsTest, StickersRideOnlyOnItemsMadeAfterAMoveAndAWinBanksThosePeeled) {
    StartStickerParty();
    level = LevelFromPicture({"b g b _ _", //
                              "g b g _ _", //
                              "_ _ _ _ _", //
                              "_ r _ _ _", //
                              "r g r _ _"});
    level.levelGoalSpecs = {{"red", 3}};
    level.initMoveCount = 30;
    level.emitterSpecs.clear();
    Play();
    const Ref<StickerPartyLevelButton> button = board->GetStickerPartyButton();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->GetMaxFestCoinCount(), 15u); // one for each 2 moves, rounded up
    // Searches the board afresh at each call. An item wears a sticker only if it has the renderer
    // and the renderer has a sprite.
    const auto tagged = [&] {
        std::vector<Ref<Item>> items;
        for (const Ref<Item>& item : board->GetItemList("^symbol$"))
            if (item->tagSpriteRenderer && item->tagSpriteRenderer->sprite)
                items.push_back(item);
        return items;
    };
    EXPECT_TRUE(tagged().empty()) << "the items that the level starts with wear none";

    // Moves above the three reds, which are kept for the win.
    for (int move = 0; move < 4 && tagged().empty(); ++move) {
        const auto valid = board->GetAllValidMoves();
        // Both ends of the move must lie in row 2 or above, since the three reds are in rows 0 and
        // 1.
        const auto above = std::ranges::find_if(
            valid, [](const SpotPair& pair) { return std::min(pair.sourceRow, pair.targetRow) >= 2; });
        ASSERT_NE(above, valid.end());
        BoardDriver::Drag(above->Source(), above->Target());
        BoardDriver::Settle();
    }
    const std::vector<Ref<Item>> stickered = tagged();
    ASSERT_FALSE(stickered.empty());
    // The item may have fallen since it was made, so its present column and row are used.
    BoardDriver::Zap({stickered[0]->col, stickered[0]->row});
    BoardDriver::Settle();
    EXPECT_EQ(button->GetCollectedFestCoinCount(), 1u);

    MakeTheMove();
    ASSERT_EQ(BoardDriver::Result(), "victory");
    RunFor(3);
    EXPECT_THAT(Texts(), Contains("1 sticker collected"));
    // One peeled sticker is counted twice over, in the party's total and for the level.
    EXPECT_EQ(GameManager::GetStickerPartyManager().GetFestCoinCount(), 1u);
    EXPECT_EQ(Player().GetLevelFestCoinCount(level.levelId), 1u);
}

// The bolt hovers over the column of a zap power item, and a zap of that item catches it.
TEST_F(CoinEventsTest, ThreeBoltsAndAWinEarnThePartysPowerupOnceALevel) {
    StartPowerupParty();
    // The only zap item is in column 0, which is why the bolt must hover there.
    level = LevelFromPicture({"r- b _ _ _", //
                              "g b g _ _",  //
                              "_ _ _ _ _",  //
                              "_ r _ _ _",  //
                              "r g r _ _"});
    level.levelGoalSpecs = {{"red", 3}};
    Play();
    const Ref<PowerupPartyLevelButton> button = board->GetPowerupPartyButton();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->GetLevelRewardPowerupName(), "itemzap");
    EXPECT_EQ(button->GetTargetBoltCount(), 3u);
    const unsigned before = GameManager::GetPowerupCount("itemzap");

    // The level's own zap item stands in for the three that a real try would catch.
    for (int bolt = 0; bolt < 3; ++bolt) {
        // Stands for the end of a move, which brings out the next bolt.
        button->PostMoveCallback();
        ASSERT_TRUE(button->GetBolt()->IsActive());
        EXPECT_EQ(button->GetBoltCol(), 0);
        // Tells the button of a zap without carrying it out, so the item is still there for the
        // next round.
        button->OnZapCountChange("hzap", 1, board->GetSpotItem(0, 4));
        EXPECT_FALSE(button->GetBolt()->IsActive()) << "one bolt a move";
        // The bolt is already caught, so this second zap of the same move adds nothing: three
        // rounds end at 3, not 6.
        button->OnZapCountChange("hzap", 1, board->GetSpotItem(0, 4));
    }
    EXPECT_EQ(button->GetCollectedBoltCount(), 3u);
    EXPECT_TRUE(button->IsLevelRewardEarned());

    MakeTheMove();
    ASSERT_EQ(BoardDriver::Result(), "victory");
    RunFor(3);
    EXPECT_THAT(Texts(), Contains("powerup party reward: item zap"));
    EXPECT_EQ(GameManager::GetPowerupCount("itemzap"), before + 1);

    PowerupPartyManager& party = GameManager::GetPowerupPartyManager();
    // The reward is taken for this level, and the party moves on to its next one, a row zap for 4
    // bolts.
    EXPECT_FALSE(party.IsLevelRewardAvailable(level.levelId));
    EXPECT_EQ(party.GetLevelRewardPowerupName(), "hzap");
    EXPECT_EQ(party.GetLevelRewardBoltCount(), 4u);
    // Opens the same level once more: the party still runs, but the level has paid and is no
    // longer part of it.
    driver.Run("level main 1 1");
    EXPECT_FALSE(BoardDriver::FindBoard()->IsPowerupPartyLevel());
}

// The calendar keeps the two apart, but a board that met both would thank for each in the order of the events.
TEST_F(CoinEventsTest, AWinThanksForTheGoalsThenTheEventsAndLastForTheMovesLeftOver) {
    StartFest();
    StartPowerupParty();
    level = LevelFromPicture({"r- b F _ _", //
                              "g b g _ _",  //
                              "_ _ _ _ _",  //
                              "_ r _ _ _",  //
                              "r g r _ _"},
                             {{"F", {"festitem", "", ""}}});
    level.levelGoalSpecs = {{"red", 3}};
    level.initMoveCount = 30;
    Play();
    const Ref<PowerupPartyLevelButton> party = board->GetPowerupPartyButton();
    ASSERT_TRUE(board->GetFestButton() && party);
    // Collects the one fest item, which stands in the top row beside the zap item that the bolts
    // need.
    BoardDriver::Zap({2, 4});
    BoardDriver::Settle();
    // Fills the counter by hand in the same way as the bolt test, without spending a move.
    for (unsigned bolt = 0; bolt < party->GetTargetBoltCount(); ++bolt) {
        party->PostMoveCallback();
        party->OnZapCountChange("hzap", 1, board->GetSpotItem(0, 4));
    }
    ASSERT_TRUE(party->IsLevelRewardEarned());

    MakeTheMove();
    ASSERT_EQ(BoardDriver::Result(), "victory");
    RunFor(3);
    std::vector<std::string> kudos;
    for (const Ref<Label>& line : Root().FindAll<Label>())
        if (line->Name() == "kudoText" && line->IsShown())
            kudos.push_back(line->Text());
    // The 29 show that only the real drag cost one of the 30 moves; the zaps and the bolt rounds
    // cost none.
    EXPECT_THAT(kudos, testing::ElementsAre("zap 3 red items", "1 snowflake collected",
                                            "powerup party reward: item zap", "29 leftover moves collected"));
}

// A card of the three events shows its own parts, under its name, with a caption where a count or a picture would
// leave the player guessing whose or what it is, and no rules of ours.
TEST_F(CoinEventsTest, EachEventsCardsShowTheirOwnTextsAlone) {
    using testing::StartsWith;
    using testing::UnorderedElementsAre;
    StartFest();
    StartStickerParty();
    StartPowerupParty();

    EXPECT_THAT(TextsIn(*OpenCard<FestRedeemUI>()),
                UnorderedElementsAre("it's the flOnk! snow fest!", "your festival items:", "0", "20", "30", "40", "50",
                                     "an item zap, a shuffle and a swap", "a row zap, a column zap and an area zap",
                                     "a cross zap, a diagonal zap and a color zap", "three helpings of 5 bonus moves",
                                     "done"));
    EXPECT_THAT(
        TextsIn(*OpenCard<StickerPartyRedeemUI>()),
        UnorderedElementsAre("sticker party prize wheels!", "0", "choose a wheel", "20", "30", "40", "spin!", "done"));
    // Its Init takes no arguments, so OpenCard does not fit. It is built in the engine that the
    // card before it has started.
    const Ref<PowerupPartyInfoUI> info = Root().AddHidden<PowerupPartyInfoUI>("card");
    info->Init();
    EXPECT_THAT(TextsIn(*info), UnorderedElementsAre("powerup party!", StartsWith("collect "), "powerups won:", "0",
                                                     "next:", "got it"));
    // Both of the powerup party's cards show the bolt beside the items that it hovers over.
    const auto showsBolt = [](const Node& card) {
        // A node of the wrong type gives an empty handle here, and the check then fails without
        // reaching into it.
        const Ref<Image> bolt = card.Find("descBoltImage").As<Image>();
        return bolt && bolt->IsShown() && bolt->GetSprite() == Sprite("events/bolt");
    };
    EXPECT_TRUE(showsBolt(*info));

    level.levelGoalSpecs = {{"red", 60}};
    Play();
    ASSERT_TRUE(board->GetFestButton() && board->GetStickerPartyButton() && board->GetPowerupPartyButton());
    EXPECT_THAT(TextsIn(*board->GetPowerupPartyButton()), testing::IsEmpty()) << "the bolt counter has no name";
    // Opens a card through its button, reads it and closes it again, so that it does not cover the
    // next button.
    const auto cardOf = [&](const std::string& button, const std::string& canvas) {
        driver.Tap("#" + button);
        std::vector<std::string> texts = TextsIn(*Root().Find(canvas));
        driver.Tap("got it");
        return texts;
    };
    EXPECT_THAT(cardOf("festButton", "festCanvas"),
                UnorderedElementsAre("it's the flOnk! snow fest!", "collected on this level try: 0 of 5", "got it"));
    EXPECT_THAT(cardOf("stickerPartyButton", "stickerPartyCanvas"),
                UnorderedElementsAre("sticker party!", "stickers collected on this level try: 0 of 15", "got it"));
    // Opened once for the picture and closed, since cardOf below opens the card itself.
    driver.Tap("#powerupPartyButton");
    EXPECT_TRUE(showsBolt(*Root().Find("powerupPartyCanvas")));
    driver.Tap("got it");
    EXPECT_THAT(cardOf("powerupPartyButton", "powerupPartyCanvas"),
                UnorderedElementsAre("powerup party!", "collect 3 bolts and win the level to get: item zap",
                                     "bolts collected on this level try: 0 of 3", "keep going!", "got it"));
}

// The offers and the wheels' buttons wear the event's colours as they are, the palest and the deepest alike, and
// their words read on each at least as well as the texts on an event's home button.
TEST_F(CoinEventsTest, TheOffersWearTheEventsOwnColoursAndTheirWordsReadOnThem) {
    // From the palest to the deepest. The shop uses all four, the wheels the first three.
    const char* faces[] = {"#fff3a8", "#d98210", "#172f78", "#6c3c14"};
    const std::string colours = fmt::format(R"(,"reward1Color":"{}","reward2Color":"{}","reward3Color":"{}",)"
                                            R"("reward4Color":"{}")",
                                            faces[0], faces[1], faces[2], faces[3]);
    WriteAsset("FestSpecs/test.json", CoinEventSpecJson("festtest", colours));
    WriteAsset("StickerPartySpecs/test.json", CoinEventSpecJson("stickertest", colours));
    const auto expectWorn = [&](const Ref<Node>& card, const std::string& buttonName, const char* face) {
        const Ref<GlossButton> button = card->Find(buttonName).As<GlossButton>();
        // Leaves only this lambda when it fails, so the remaining buttons are still checked.
        ASSERT_TRUE(button) << buttonName;
        // The + 1 steps over the # sign, and the rest is read as a number in base 16.
        const Color wanted = Color::Hex(static_cast<std::uint32_t>(std::stoul(face + 1, nullptr, 16)));
        const Color worn = button->GetColor();
        // The allowance is about half of one step of 1/255, so a channel that is off by a single
        // step fails.
        EXPECT_NEAR(worn.r, wanted.r, 0.002f) << buttonName;
        EXPECT_NEAR(worn.g, wanted.g, 0.002f) << buttonName;
        EXPECT_NEAR(worn.b, wanted.b, 0.002f) << buttonName;
        for (const Ref<Label>& label : button->FindAll<Label>()) {
            if (label->IsShown()) {
                EXPECT_GE(palette::Contrast(label->GetColor(), worn), 2.5f) << buttonName << ": " << label->Text();
            }
        }
    };
    const Ref<FestRedeemUI> shop = OpenCard<FestRedeemUI>();
    for (int i = 0; i < 4; ++i)
        expectWorn(shop, fmt::format("reward{}Button", i + 1), faces[i]);
    // Opened when the shop has been checked, because OpenCard restarts the engine and ends the
    // scene that the shop is in.
    const Ref<StickerPartyRedeemUI> wheels = OpenCard<StickerPartyRedeemUI>();
    for (int i = 0; i < 3; ++i)
        expectWorn(wheels, fmt::format("tier{}PrizeWheelButton", i + 1), faces[i]);
}

TEST_F(CoinEventsTest, TheShopSellsABundleOnceAndOnlyForEnoughCoins) {
    StartFest();
    const auto shop = OpenCard<FestRedeemUI>();
    FestManager& fest = GameManager::GetFestManager();
    // The level's name does not matter here: the coins go into the event's total, which the shop
    // spends.
    Player().IncLevelFestCoinCount("festtest", "some level", 20);
    const unsigned itemZaps = GameManager::GetPowerupCount("itemzap");

    // Ten coins short: the notice appears in place of the question and goes away by itself within
    // 2.1 seconds.
    shop->RedeemButtonPressed(30);
    EXPECT_TRUE(Root().Find("insufficientFundsPanel")->IsActive());
    EXPECT_FALSE(Root().Find("confirmPanel")->IsActive());
    RunFor(2.1);
    EXPECT_FALSE(Root().Find("insufficientFundsPanel")->IsActive());

    shop->RedeemButtonPressed(20);
    ASSERT_TRUE(Root().Find("confirmPanel")->IsActive());
    shop->ConfirmRedeemButtonPressed();
    // A second press on the same confirmation must neither charge nor pay again.
    shop->ConfirmRedeemButtonPressed();
    EXPECT_EQ(fest.GetFestCoinCount(), 0u);
    EXPECT_EQ(GameManager::GetPowerupCount("itemzap"), itemZaps + 1);
    // The item zap is counted exactly above; here it is enough that each powerup of the bundle has
    // arrived.
    for (const std::string& powerup : FestRedeemUI::BundleOf(20))
        EXPECT_GE(GameManager::GetPowerupCount(powerup), 1u) << powerup;
    Restart();
    // The coins spent and the powerups bought must be saved together, or a restart would undo one
    // of them.
    EXPECT_EQ(GameManager::GetPlayerDataManager().GetFestCoinCount("festtest"), 0u);
    EXPECT_EQ(GameManager::GetPowerupCount("itemzap"), itemZaps + 1);
}

// The shop and the wheels of an event that is only due show when it starts, and ask for no total.
TEST_F(CoinEventsTest, TheShopsOfAnEventThatIsOnlyDueShowItsStartAndNoTotal) {
    const DateTime now = DateTime::UtcNow();
    // Ends the JSON that the two specs below begin, and opens the window half a day ahead, hence
    // the 12 hours in the text.
    const std::string window = fmt::format(R"("startTimestamp":"{}","endTimestamp":"{}"}}])",
                                           Utils::DateTimeToTimestampString(now.AddDays(0.5)),
                                           Utils::DateTimeToTimestampString(now.AddDays(10)));
    WriteAsset("FestSpecs/test.json", R"([{"internalName":"festtest",)" + window);
    WriteAsset("StickerPartySpecs/test.json", R"([{"internalName":"stickertest",)" + window);
    // The two cards are of different types, so each opener hands its card out as a plain node and
    // the loop treats them alike.
    const std::function<Ref<Node>()> openers[] = {[this] { return Ref<Node>(OpenCard<FestRedeemUI>()); },
                                                  [this] { return Ref<Node>(OpenCard<StickerPartyRedeemUI>()); }};
    for (const auto& open : openers) {
        const Ref<Node> shop = open();
        EXPECT_THAT(TextsIn(*shop->Find("timerPanel")), ElementsAre("coming in 12 hours")) << shop->Name();
        EXPECT_FALSE(shop->Find("countPanel")->IsActive());
        // The warning in the log would give away a card that asked for the total, even with its
        // count panel hidden.
        EXPECT_EQ(log.Count("GetFestCoinCount called when no fest active"), 0);
    }
}

TEST_F(CoinEventsTest, TheConfirmationAlwaysOffersAMatchingPairOfAnswers) {
    StartFest();
    const auto shop = OpenCard<FestRedeemUI>();
    Player().IncLevelFestCoinCount("festtest", "some level", 50);
    // Each yes belongs to one no, so the two captions are compared as a pair and not one by one.
    const std::set<std::pair<std::string, std::string>> pairs{
        {"gimme!", "nah"}, {"yeah!", "nope"}, {"you bet!", "guess not"}};
    // The wording may change from one press to the next, so a single round would not be enough.
    for (int round = 0; round < 12; ++round) {
        shop->RedeemButtonPressed(50);
        const auto pair = std::pair(Root().Find("confirmRedeemButton")->Find<Label>()->Text(),
                                    Root().Find("cancelRedeemButton")->Find<Label>()->Text());
        EXPECT_TRUE(pairs.contains(pair)) << pair.first << " / " << pair.second;
        // Closes the question without buying, which is why all 50 coins are still there at the
        // end.
        shop->CancelRedeemButtonPressed();
    }
    EXPECT_EQ(GameManager::GetFestManager().GetFestCoinCount(), 50u);
}

TEST(StickerWheelTest, TheQuarterUnderThePointerIsTheOneThatPays) {
    struct Case {
        float angle;
        float restsAt;
        int quarter;
    };
    // A stop must not lie on the line between two quarters. An angle close to a multiple of 90 is
    // moved back to one degree before it: 90 and 90.4 rest at 89, in quarter 0, while 91 stays
    // where it is, in quarter 1. Around the full turn, 0.4 goes back to 359, in quarter 3.
    const Case cases[] = {{45, 45, 0},   {90, 89, 0},   {90.4f, 89, 0}, {91, 91, 1}, {180, 179, 1},  {181, 181, 2},
                          {270, 269, 2}, {359, 359, 3}, {360, 359, 3},  {0, 359, 3}, {0.4f, 359, 3}, {359.6f, 359, 3}};
    for (const Case& test : cases) {
        const StickerPartyRedeemUI::Rest rest = StickerPartyRedeemUI::RestOf(test.angle);
        EXPECT_EQ(rest.angle, test.restsAt) << test.angle;
        EXPECT_EQ(rest.quarter, test.quarter) << test.angle;
    }
}

// Arcade tokens are kept in the player's data and the other prizes among the powerups, so a prize
// is counted where it belongs.
unsigned PrizeCount(const std::string& prize) {
    return prize == "arcadetoken" ? GameManager::GetPlayerDataManager().GetArcadeTokenCount()
                                  : GameManager::GetPowerupCount(prize);
}

// The tier buttons that a shown notice or prize card lies over, even in part.
std::vector<std::string> TierButtonsUnder(const Widget& card) {
    std::vector<std::string> covered;
    // A hidden card covers nothing, so without this check the empty list would prove nothing.
    EXPECT_TRUE(card.IsShown()) << card.Name();
    // A button that is not on the screen at all is reported as covered too.
    for (const char* name : {"tier1PrizeWheelButton", "tier2PrizeWheelButton", "tier3PrizeWheelButton"})
        if (const Ref<Widget> button = OnScreen::Find(name);
            !button || !button->CanvasBounds().Intersection(card.CanvasBounds()).IsEmpty())
            covered.push_back(name);
    return covered;
}

// The stickers are taken when the wheel stops, and the prize is the one it stops on. Neither the notice nor the
// prize hides the buttons that pick a wheel.
TEST_F(CoinEventsTest, AWheelSpinsForItsPriceAndPaysWhereItStops) {
    StartStickerParty();
    const auto wheels = OpenCard<StickerPartyRedeemUI>();
    StickerPartyManager& party = GameManager::GetStickerPartyManager();
    // Enough for the first wheel at 20, not for the second at 30.
    Player().IncLevelFestCoinCount("stickertest", "some level", 25);

    // Wheels are numbered from 0 here, though their buttons' names start at tier1.
    wheels->TierPrizeWheelButtonPressed(1);
    wheels->SpinButtonPressed();
    EXPECT_FALSE(wheels->IsSpinning());
    EXPECT_TRUE(Root().Find("insufficientFundsPanel")->IsActive());
    RunFrame();
    EXPECT_THAT(TierButtonsUnder(*Root().Find("insufficientFundsPanel").As<Widget>()), testing::IsEmpty());

    wheels->TierPrizeWheelButtonPressed(0);
    wheels->SpinButtonPressed();
    ASSERT_TRUE(wheels->IsSpinning());
    // The number on the card drops as the spin begins, but the party's own count stays at 25 until
    // the wheel stops.
    EXPECT_EQ(Root().Find("countValueText").As<Label>()->Text(), "5");
    EXPECT_EQ(party.GetFestCoinCount(), 25u);
    // Holds the count of each prize on this wheel, so the check after the spin can show that one
    // rose and the rest did not.
    std::map<std::string, unsigned> before;
    for (const char* prize : StickerPartyRedeemUI::prizeNames[0])
        before[prize] = PrizeCount(prize);

    ASSERT_TRUE(RunUntil([&] { return !wheels->IsSpinning(); }));
    EXPECT_EQ(party.GetFestCoinCount(), 5u);
    const auto wheel = Root().Find("tier1PrizeWheelImage");
    // Turns the wheel's rotation round into the angle under the pointer; 720 keeps the difference
    // positive for rotations below two turns. A wheel at rotation 315 gives 405, which is 45 after
    // the full turn, and so quarter 0.
    const StickerPartyRedeemUI::Rest rest = StickerPartyRedeemUI::RestOf(std::fmod(720 - wheel->Rotation(), 360.0f));
    const std::string won = StickerPartyRedeemUI::prizeNames[0][static_cast<std::size_t>(rest.quarter)];
    // Only the prize under the pointer may have grown, and by exactly one.
    for (const auto& [prize, count] : before)
        EXPECT_EQ(PrizeCount(prize), count + (prize == won ? 1 : 0)) << prize;
    EXPECT_THAT(TextsIn(*Root().Find("confirmPanel")),
                ElementsAre(Localize(GameManager::GetRewardDataManager().GetRewardPrizeDisplayName(won))))
        << "the prize's picture and name alone";
    RunFrame();
    EXPECT_THAT(TierButtonsUnder(*Root().Find("confirmPanel").As<Widget>()), testing::IsEmpty());
}

TEST_F(CoinEventsTest, TheFirstSightOfAnOccurrenceWipesTheCountsOfEveryLevelOnce) {
    StartFest();
    Restart();
    // The first official time after the fest is loaded is its first sight, so the counts are wiped
    // here, before any are added.
    TimedEvents::UpdateOfficialTimestamp(DateTime::UtcNow());
    EXPECT_EQ(Player().GetFestCoinCountString("festtest"), "0");
    Player().IncLevelFestCoinCount("festtest", "m1", 2);
    // The same occurrence met again must leave the level's count alone.
    TimedEvents::UpdateOfficialTimestamp(DateTime::UtcNow());
    EXPECT_EQ(Player().GetLevelFestCoinCount("m1"), 2u) << "seen before";

    StartPowerupParty();
    Restart();
    TimedEvents::UpdateOfficialTimestamp(DateTime::UtcNow());
    // The counts for levels serve all the events together, so the new party wipes the fest's as
    // well. The totals are kept for each event and stay at 2 and 0.
    EXPECT_EQ(Player().GetLevelFestCoinCount("m1"), 0u) << "the counts are shared, and the party is new";
    EXPECT_EQ(Player().GetFestCoinCount("festtest"), 2u);
    EXPECT_EQ(Player().GetFestCoinCountString("pptest"), "0");
}

TEST_F(CoinEventsTest, EachEventAnswersInItsOwnNamesAndLooksGreyWithoutAnOccurrence) {
    // Restarts with no event written, so each manager has nothing to answer with.
    Restart();
    TimedEvents::UpdateOfficialTimestamp(DateTime::UtcNow());
    FestManager& fest = GameManager::GetFestManager();
    StickerPartyManager& stickers = GameManager::GetStickerPartyManager();
    PowerupPartyManager& party = GameManager::GetPowerupPartyManager();
    // Starting an event that does not run leaves a message in the log under the manager's own name
    // and nothing more.
    fest.InitActiveFest();
    stickers.InitActiveStickerParty();
    party.InitActivePowerupParty();
    for (const char* text : {"FestManager.InitActiveFest called when no fest active",
                             "StickerPartyManager.InitActiveStickerParty called when no party active",
                             "PowerupPartyManager.InitActivePowerupParty called when no powerupparty active"})
        EXPECT_TRUE(log.Contains(text)) << text;
    // The sprites come back empty rather than failing, and the colours below fall back to one
    // shared grey.
    EXPECT_FALSE(fest.GetFestSprite() || fest.GetFestSmallBgSprite() || stickers.GetStickerBgSprite() ||
                 stickers.GetStickerSmallSprite());
    for (const Color color :
         {fest.GetFestLogoGradientStart(), fest.GetFestLevelButtonBgSpriteColor(), stickers.GetLogoGradientEnd(),
          stickers.GetLevelButtonSpriteColor(), party.GetLogoGradientStart(), party.GetLogoGradientEnd()})
        EXPECT_EQ(color, CoinEventSpec::gray);

    // The fest runs; the party is due in twelve hours, and already wears its colours.
    StartFest();
    const DateTime now = DateTime::UtcNow();
    WriteAsset("PowerupPartySpecs/test.json",
               fmt::format(R"([{{"internalName":"pptest","startTimestamp":"{}","endTimestamp":"{}"}}])",
                           Utils::DateTimeToTimestampString(now.AddDays(0.5)),
                           Utils::DateTimeToTimestampString(now.AddDays(10))));
    Restart();
    TimedEvents::UpdateOfficialTimestamp(DateTime::UtcNow());
    // Fetched again, because references taken before a restart are not to be relied on after it.
    FestManager& newFest = GameManager::GetFestManager();
    PowerupPartyManager& newParty = GameManager::GetPowerupPartyManager();
    EXPECT_TRUE(newFest.IsFestActive() && newFest.IsFestActiveOrPending() && !newFest.IsFestPending());
    EXPECT_EQ(newFest.GetActiveFestTimerString(), "10 days");
    EXPECT_EQ(newFest.GetPendingFestTimerString(), "");
    // The sprites come from the spec that StartFest wrote, the small background as well as the
    // main picture.
    EXPECT_EQ(newFest.GetFestSprite(), Sprite("events/snowflake"));
    EXPECT_EQ(newFest.GetFestSmallBgSprite(), Sprite("events/snowflakesmallbg"));
    EXPECT_TRUE(newParty.IsPowerupPartyPending() && !newParty.IsPowerupPartyActive());
    EXPECT_EQ(newParty.GetPendingPowerupPartyTimerString(), "12 hours");
    // The spec names no colours, so a party that is only due already shows the manager's own.
    EXPECT_EQ(newParty.GetLogoGradientStart(), PowerupPartyManager::logoGradientStartColor);
    EXPECT_EQ(newParty.GetLogoGradientEnd(), PowerupPartyManager::logoGradientEndColor);
    // An update must not turn a due party into a running one before its start has come.
    newParty.UpdateActivePowerupParty();
    EXPECT_TRUE(newParty.IsPowerupPartyPending()) << "it has not begun yet";
}

TEST_F(CoinEventsTest, ThePartysRewardsGoRoundTheirCycleOneALevel) {
    StartPowerupParty();
    Restart();
    TimedEvents::UpdateOfficialTimestamp(DateTime::UtcNow());
    PowerupPartyManager& party = GameManager::GetPowerupPartyManager();
    // Goes one claim past the end of the cycle: with ten rewards, claims 0 to 9 take each once and
    // claim 10 starts again at index 0.
    for (unsigned claim = 0; claim <= PowerupPartyManager::GetRewardPowerupCount(); ++claim) {
        const unsigned index = claim % PowerupPartyManager::GetRewardPowerupCount();
        EXPECT_EQ(party.GetLevelRewardPowerupName(), PowerupPartyManager::GetRewardPowerupName(index)) << claim;
        EXPECT_EQ(party.GetLevelRewardBoltCount(), PowerupPartyManager::GetRewardBoltCount(index)) << claim;
        // Each claim names a level of its own, because a level gives its reward once.
        party.SetLevelRewardCollected(fmt::format("m{}", claim));
    }
    EXPECT_EQ(party.GetTotalCollectedPowerupCount(), 11u);
    // Eleven claims leave 11 % 10 = 1, the second reward of the cycle.
    EXPECT_EQ(party.GetLevelRewardPowerupName(), "hzap");
    EXPECT_FALSE(party.IsLevelRewardAvailable("m0"));
    EXPECT_TRUE(party.IsLevelRewardAvailable("m11"));

    ExpectProblem("pinning at 9999");
    // Brings the total from 11 to 9999 exactly. The claim after it would make 10000, and is held
    // at the limit with a message in the log.
    Player().IncLevelFestCoinCount("pptest", "elsewhere", 9999 - 11);
    party.SetLevelRewardCollected("m11");
    EXPECT_EQ(party.GetTotalCollectedPowerupCount(), 9999u);
    // The place in the cycle follows the total, and 9999 % 10 is 9, the last index.
    EXPECT_EQ(party.GetLevelRewardPowerupName(), "bonusmoves5") << "9999 is the tenth of its cycle";
}

} // namespace
} // namespace flonk
