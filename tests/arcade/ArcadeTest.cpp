/*
 * Drives four arcade games in a headless engine and checks timing, prizes, sounds, drawing and
 * piece placement. Small strategy functions look at a game's nodes and return a world point;
 * PlayOut turns that point into pointer input at each check until the game ends, then reports the
 * winnings as the growth of what the player owns. Some tests go through the arcade scene and its
 * buttons, where tokens count, while others build a game straight from its template on the test's
 * stage. Random::Seed comes before Start wherever a test picks its own seed, because a game may
 * draw from the generator as soon as it is made.
 */
#include "arcade/bugs/MiniGame1.h"
#include "arcade/bugs/MiniGame1CellItem.h"
#include "arcade/bugs/MiniGame1Enemy.h"
#include "arcade/frame/MiniGameReadoutUI.h"
#include "arcade/marbles/MiniGame2Piece.h"
#include "arcade/pong/MiniGame3.h"
#include "arcade/pong/MiniGame3Ball.h"
#include "arcade/pong/MiniGame3Brick.h"
#include "arcade/pong/MiniGame3Prize.h"
#include "arcade/ski/MiniGame4Prize.h"
#include "driver/Driver.h"
#include "engine/audio/SoundCapture.h"
#include "engine/base/Random.h"
#include "engine/draw/Camera.h"
#include "engine/draw/ParticleBurst.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "hub/GameManager.h"
#include "hub/SceneNames.h"
#include "hub/player/PowerupDataManager.h"
#include "support/GameTest.h"

namespace flonk {
namespace {

using testing::HasSubstr;

// The point of the world at which a player holds the pointer.
using Player = std::function<Vec2(Node& game)>;

// Gives null when there are no pieces or when the lowest cost is 100 or more, so the strategies
// below return 100 from their cost function to rule a piece out. Among equal costs the first piece
// found wins.
template <class Piece, class Cost>
Ref<Piece> Cheapest(Node& game, Cost cost) {
    const auto all = game.FindAll<Piece>();
    const auto best = std::ranges::min_element(all, {}, [&](const Ref<Piece>& piece) { return cost(*piece); });
    return best != all.end() && cost(**best) < 100 ? *best : nullptr;
}

// The baseline for the other strategies: the pointer rests at one fixed point whatever the game
// does.
Vec2 Idle(Node&) {
    return {-7, -6};
}

Vec2 LeadTheNearestThief(Node& game) {
    const Vec2 zapper = game.Find("zapperBase")->Position();
    // The cost is the distance between a bug and the prize it is after, so the theft nearest to
    // success comes first. A bug without a prize costs 100 and is never chosen.
    const auto bug = Cheapest<MiniGame1Enemy>(game, [&](const MiniGame1Enemy& enemy) {
        return enemy.GetCellItem() ? Distance(enemy.Position(), enemy.GetCellItem()->WorldPosition()) : 100;
    });
    if (!bug)
        return {0, 4};
    const Vec2 prize = bug->GetCellItem()->WorldPosition();
    // Shots are reckoned at 10 units a second. For a bug 5 units from the zapper the flight takes
    // 0.5 seconds, so at a velocity of (2, 0) the aim is 1 unit ahead of it.
    const float flightTime = Distance(bug->Position(), zapper) / 10;
    // A bug that already holds its prize is led by its own velocity. One still on its way is
    // awaited at the prize, which is where it has to arrive.
    return bug->GetCellItem()->IsInside(*bug) ? bug->Position() + bug->Velocity() * flightTime : prize;
}

Vec2 RunUnderTheNextMarble(Node& game) {
    const Vec2 bucket = game.Find("bucket")->Position();
    // Picks the lowest marble that is more than 3 units above the bucket and inside a cone that
    // widens with height. A marble 6 units up may be up to 2 + 3 = 5 units to the side; lower
    // marbles have a narrower reach because less time is left to get under them.
    const auto marble = Cheapest<MiniGame2Marble>(game, [&](const MiniGame2Marble& piece) {
        const Vec2 gap = piece.Position() - bucket;
        return gap.y > 3 && std::abs(gap.x) < 2 + 0.5f * gap.y ? gap.y : 100;
    });
    // With no marble in reach the pointer stays on the bucket itself, so the bucket has nowhere to
    // go.
    return marble ? marble->Position() : bucket;
}

// Returns the ball or lets it through, whichever lands it nearer to a prize that is almost free.
Vec2 SendTheBallTowardAPrize(Node& game) {
    const auto ball = game.Find<MiniGame3Ball>();
    if (!ball)
        return {};
    const Vec2 at = ball->Position(), velocity = ball->Velocity();
    // The ball's x after it has travelled this far vertically, with side walls at -7.5 and 7.5
    // folded in by PingPong. From x = 6 with equal speeds on both axes, a height of 4 gives 6 + 4
    // + 7.5 = 17.5, which folds to 12.5 and so to x = 5: the ball went 1.5 to the wall and 2.5
    // back.
    const auto xAfter = [&](float height) {
        return PingPong(at.x + velocity.x * height / std::abs(velocity.y) + 7.5f, 15) - 7.5f;
    };
    // Same signs mean that the ball is moving away from the middle line, y = 0. The paddle then
    // waits at the x the ball will have at 7 units from the middle; from y = 3 that is 4 units of
    // travel.
    if (at.y * velocity.y > 0)
        return {xAfter(7 - std::abs(at.y)), 0};

    const auto bricks = game.FindAll<MiniGame3Brick>();
    // Scores the prizes on one side of the middle, lower being better, or 100 if no brick there
    // hides one. The travel is the way to the middle plus the way out to just before the brick,
    // the same whether the ball is returned or let through. A landing 1 unit off a prize with
    // three bricks left costs 1 + 1.2 = 2.2, so 1.5 units off a prize with one brick left, at 1.9,
    // beats it.
    const auto effort = [&](float side) {
        float least = 100;
        for (const auto& brick : bricks)
            if (const float depth = brick->Position().y * side; brick->GetPrize() && depth > 0)
                least = std::min(least,
                                 std::abs(xAfter(std::abs(at.y) + depth - 1) - brick->Position().x) +
                                     0.4f * std::ranges::count(bricks, brick->GetPrize(), &MiniGame3Brick::GetPrize));
        return least;
    };
    // The side the ball comes from: returning it sends it back there, letting it through sends it
    // to the opposite side.
    const float side = std::copysign(1.0f, at.y);
    // Where the ball will be when it is 0.45 from the middle, about where it meets the paddle. The
    // max keeps the travel from going negative for a ball that is already closer than that.
    const float meeting = xAfter(std::max(std::abs(at.y) - 0.45f, 0.0f));
    // A tie goes to returning the ball. To let it through, the paddle stands 4 units aside on the
    // side it is already on, so it need not cross the ball's path: with the meeting at 1 and the
    // paddle at 3, it goes to 5.
    return {effort(side) <= effort(-side) ? meeting
                                          : meeting + std::copysign(4.0f, game.Find("paddle")->Position().x - meeting),
            0};
}

Vec2 SteerForTheNextMarker(Node& game) {
    const Vec2 skier = game.Find("skier")->Position();
    // Considers markers that hide a prize, since a decoy has an empty prize name, and that lie
    // below the skier within 45 degrees of straight down. The nearest in height wins.
    const auto marker = Cheapest<MiniGame4Prize>(game, [&](const MiniGame4Prize& piece) {
        const Vec2 gap = piece.Position() - skier;
        return !piece.GetPrizeName().empty() && std::abs(gap.x) < -gap.y ? -gap.y : 100;
    });
    if (!marker)
        return {};
    const Vec2 gap = marker->Position() - skier;
    // Extends the line from skier to marker down to y = -6. A skier at (0, 3) and a marker at (2,
    // -1) give a factor of -9 / -4 = 2.25 and the point (4.5, -6). The filter above lets through
    // only a gap.y below zero, so the division is never by zero.
    return skier + gap * ((-6 - skier.y) / gap.y);
}

// Adds up lives, tokens and powerups, so that any kind of prize shows as a rise. PlayOut subtracts
// two such unsigned counts, so nothing may be spent in between or the difference would wrap.
unsigned CountPossessions() {
    unsigned count = GameManager::GetLives() + GameManager::GetArcadeTokenCount();
    for (const PowerupData& powerup : GameManager::GetPlayerPowerupList(false))
        count += GameManager::GetPowerupCount(powerup.internalName);
    return count;
}

// The fixture shared by all the tests: it opens the arcade, builds games directly, plays them to
// the end and reads their labels.
class ArcadeTest : public GameTest {
protected:
    void OpenArcade() {
        Stage::Load(sceneNames::arcade);
        // Gives the scene a second to come up before a test looks for its buttons.
        RunFor(1);
    }

    // Builds a game without the arcade scene or its button. The config picks the level, such as
    // "level1" or "random", and tests that don't depend on a level pass an empty one.
    Ref<MiniGame> Start(int number, const std::string& config) {
        const auto game = Templates::Find("minigame" + std::to_string(number))->Create<MiniGame>(Root());
        game->Init(config, {});
        return game;
    }

    // The number of prizes won.
    unsigned PlayOut(Ref<MiniGame> game, Player player) {
        const unsigned before = CountPossessions();
        // The player is asked for a new point before each test for the end, so it is called once
        // more in the check that finds the game ended. A game that never ends fails the
        // expectation, but a count is still returned.
        EXPECT_TRUE(RunUntil([&] {
            Input::PointerMove(Camera::Main().WorldToScreen(player(*game)));
            return game->IsEndLevelInProgress();
        }));
        return CountPossessions() - before;
    }

    std::string TextOf(Ref<Node> parent, const std::string& name) { return parent->Find(name).As<Label>()->Text(); }

    Driver driver;
};

TEST_F(ArcadeTest, OnlyTheNextLockedGameShowsAndNothingStartsWithoutAToken) {
    // Takes away exactly as many tokens as there are, whatever the player starts with.
    GameManager::DecArcadeTokenCount(GameManager::GetArcadeTokenCount());
    OpenArcade();
    EXPECT_TRUE(Root().Find("lockedMiniGame2Button"));
    EXPECT_FALSE(Root().Find("lockedMiniGame3Button"));
    EXPECT_EQ(TextOf(&Root(), "unlockText"), "win more levels to unlock more minigames!");

    // A press without a token leaves the arcade as it was: no game, no sound, no wiggle of the count.
    const SoundCapture sounds;
    const std::string count = TextOf(&Root(), "arcadeTokenCountText");
    driver.Tap("#miniGame1Button");
    RunFor(0.5);
    EXPECT_FALSE(Root().Find<MiniGame>());
    EXPECT_THAT(sounds.Names(), testing::IsEmpty());
    EXPECT_EQ(TextOf(&Root(), "arcadeTokenCountText"), count);
    // The child named "chuffAnimator" is what a wiggle or pop leaves on a node, so its absence
    // shows that the count was not animated.
    EXPECT_FALSE(Root().Find("arcadeTokenCountText")->Find("chuffAnimator"));
    driver.Tap("#homeButton");
    // The home button still has to work, which shows that the ignored press left the arcade
    // responsive.
    EXPECT_TRUE(RunUntil([] { return Scene::Current().Name() == sceneNames::home; }, 3));
}

TEST_F(ArcadeTest, EachGameCostsATokenRunsThirtySecondsAndCanBeReplayedAfresh) {
    GameManager::EnableInfiniKeys();
    GameManager::IncArcadeTokenCount(8);
    OpenArcade();
    // Plays each game twice: game 4 twice in a row, the others with different games in between.
    // The eight tokens granted above cover the eight plays.
    for (const int number : {1, 2, 3, 4, 4, 3, 2, 1}) {
        SCOPED_TRACE(number);
        const unsigned tokens = GameManager::GetArcadeTokenCount();
        driver.Tap("#miniGame" + std::to_string(number) + "Button");
        const auto game = Root().Find("minigame" + std::to_string(number)).As<MiniGame>();
        EXPECT_EQ(GameManager::GetArcadeTokenCount(), tokens - 1);
        EXPECT_EQ(TextOf(game, "gameTimerText"), ":10");
        EXPECT_THAT(TextOf(game, "infoText"), testing::EndsWith("\nget ready..."));

        const double start = Time::Now();
        // Each tap takes a second off the countdown. Untapped it lasts 10.9 seconds, as the next
        // test measures, so five taps bring it to 5.9.
        for (int tap = 0; tap < 5; ++tap) {
            driver.Press({700, 800});
            driver.Release();
            driver.Wait(0.1);
        }
        ASSERT_TRUE(RunUntil([&] { return TextOf(game, "gameTimerText") == ":30"; }));
        EXPECT_NEAR(Time::Now() - start, 5.9, 0.2);

        const unsigned won = PlayOut(game, number == 1 ? LeadTheNearestThief : Idle);
        // A win of nothing in game 1 is let off the length check. Everything else has to last the
        // 5.9 seconds of countdown plus 30 of play, 35.9 in all.
        if (number != 1 || won > 0) {
            EXPECT_NEAR(Time::Now() - start, 35.9, 0.2);
        }
        // The text " 3 prize" also matches "3 prizes", and its leading space keeps a count of 13
        // from passing for 3.
        EXPECT_THAT(TextOf(game, "infoText"), HasSubstr(won == 0 ? "rats" : " " + std::to_string(won) + " prize"));
        driver.Tap(won > 0 ? "all right!" : "oh well");
        // Leftover pieces must be cleared when the result is dismissed, or the replay would start
        // among them.
        EXPECT_EQ(game->Find("pieces")->ChildCount(), 0);
    }
    // Eight plays leave four games in the scene, so a replay has to reuse the game made the first
    // time.
    EXPECT_EQ(Root().FindAll<MiniGame>().size(), 4u);
}

// A window may hand over a quick click's press and release in one frame. The click that starts a game is meant for
// the arcade's button, and takes no second off the countdown.
TEST_F(ArcadeTest, TheClickThatStartsAGameIsNoTapOnItsCountdown) {
    GameManager::EnableInfiniKeys();
    GameManager::IncArcadeTokenCount(4);
    OpenArcade();
    for (const int number : {1, 2, 3, 4}) {
        SCOPED_TRACE(number);
        const std::string button = "miniGame" + std::to_string(number) + "Button";
        const auto& buttons = driver.ReadScreen().buttons;
        const auto found = std::ranges::find(buttons, button, &ScreenReport::Element::name);
        ASSERT_NE(found, buttons.end());
        // Presses the centre of the button: the rect holds left, top, width and height. No frame
        // runs between press and release, which is the case this test is about.
        Input::PointerDown({found->rect[0] + found->rect[2] / 2.0f, found->rect[1] + found->rect[3] / 2.0f});
        Input::PointerUp();
        const double start = Time::Now();
        const auto game = Root().Find("minigame" + std::to_string(number)).As<MiniGame>();
        ASSERT_TRUE(game);
        ASSERT_TRUE(RunUntil([&] { return TextOf(game, "gameTimerText") == ":30"; }));
        // A click counted as a tap would shorten this to 9.9, far outside the tolerance.
        EXPECT_NEAR(Time::Now() - start, 10.9, 0.05);
        ASSERT_TRUE(RunUntil([&] { return game->IsEndLevelInProgress(); }));
        driver.Tap(TextOf(game, "infoText").starts_with("rats") ? "oh well" : "all right!");
    }
}

// Once the arcade has been shown a moment, a game reads nothing in the frame that first draws a piece of it.
TEST_F(ArcadeTest, EachGameFindsItsPicturesAndGlyphsRead) {
    GameManager::EnableInfiniKeys();
    GameManager::IncArcadeTokenCount(4);
    Renderer& renderer = engine->GetRenderer();
    // Paints after every frame, so that a picture is read when it first comes into view. It gives
    // up after 60 simulated seconds without failing, which leaves room for the 40.9 of an untapped
    // countdown and play.
    const auto paintUntil = [&](const std::function<bool()>& done) {
        for (double waited = 0; waited < 60 && !done(); waited += Engine::headlessFrameSeconds) {
            RunFrame();
            renderer.Paint();
        }
    };
    // Drops what was read earlier, so that the arcade has to read everything ahead by itself.
    renderer.ForgetTextures();
    Stage::Load(sceneNames::arcade);
    // The baseline count is taken once reading ahead is over; before that, pictures would still be
    // arriving and the comparison would mean nothing.
    paintUntil([&] { return Scene::Current().Name() == sceneNames::arcade && !renderer.IsReadingAhead(); });
    const unsigned drawnAtOpening = renderer.PictureCounts().drawn;
    for (const int number : {1, 2, 3, 4}) {
        SCOPED_TRACE(number);
        driver.Tap("#miniGame" + std::to_string(number) + "Button");
        const auto game = Root().Find("minigame" + std::to_string(number)).As<MiniGame>();
        const unsigned before = CountPossessions();
        paintUntil([&] { return game->IsEndLevelInProgress(); });
        const double end = Time::Now();
        // Goes on painting for three seconds after the end, so that the result is covered by the
        // check as well.
        paintUntil([&] { return Time::Now() > end + 3; });
        EXPECT_EQ(renderer.PictureCounts().drawn, drawnAtOpening);
        driver.Tap(CountPossessions() > before ? "all right!" : "oh well");
    }
}

TEST_F(ArcadeTest, SensiblePlayWinsClearlyMoreThanDoingNothing) {
    const Player players[] = {LeadTheNearestThief, RunUnderTheNextMarble, SendTheBallTowardAPrize,
                              SteerForTheNextMarker};
    for (int number = 1; number <= 4; ++number) {
        // Indexed by whether the play was sensible: the first total is for Idle, the second for
        // the strategy.
        unsigned won[2] = {};
        for (int seed = 0; seed < 8; ++seed)
            for (const bool sensible : {false, true}) {
                // A fresh stage and the same seed for both plays of a pair, so that the two differ
                // in the player and not in the starting state of the generator.
                Stage::Open("", {});
                Random::Seed(seed);
                won[sensible] += PlayOut(Start(number, "random"), sensible ? players[number - 1] : Idle);
            }
        // Compares the totals over eight seeds, which evens out lucky draws. If Idle wins 20, the
        // strategy needs more than 20 * 1.25 + 3 = 28.
        EXPECT_GT(won[true], won[false] * 1.25f + 3) << "minigame " << number;
    }
}

// Shots, hits, grabs, bounces, bricks and laid-bare prizes each have their sound; a hit is one of two at random.
TEST_F(ArcadeTest, EachGameSoundsWhatHappensInIt) {
    const std::pair<Player, std::vector<std::string>> games[] = {
        {LeadTheNearestThief, {"mg1ZapperShot", "mg1EnemyHit", "mg1EnemyGrab"}},
        {RunUnderTheNextMarble, {"mg1ZapperShot", "itemClick"}},
        {SendTheBallTowardAPrize, {"mg1ZapperShot", "itemThump", "celebrate"}},
        {SteerForTheNextMarker, {"mg1EnemyGrab", "mg1EnemyHit"}},
    };
    for (int number = 1; number <= 4; ++number) {
        const auto& [player, soundNames] = games[number - 1];
        Stage::Open("", {});
        // A fixed seed makes the events the same on each run, so a sound that is expected here
        // does not depend on luck.
        Random::Seed(1);
        const SoundCapture sounds;
        PlayOut(Start(number, "random"), player);
        // Names are compared by their beginning, which lets either variant of a sound count.
        for (const std::string& name : soundNames)
            EXPECT_TRUE(
                std::ranges::any_of(sounds.Names(), [&](const std::string& heard) { return heard.starts_with(name); }))
                << "minigame " << number << " never played " << name;
    }
}

// The timer and the result stay readable wherever the pieces go: every piece is drawn beneath the readout, and neither
// the timer nor the result card lets one show through.
TEST_F(ArcadeTest, TheTimerAndTheResultStayReadableOverEveryPiece) {
    const Player players[] = {LeadTheNearestThief, RunUnderTheNextMarble, SendTheBallTowardAPrize,
                              SteerForTheNextMarker};
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        Stage::Open("", {});
        Random::Seed(number);
        const auto game = Start(number, "random");
        const auto readout = game->Find<MiniGameReadoutUI>();
        std::string frontmost;
        int frontmostDepth = std::numeric_limits<int>::min();
        // Walks the whole tree under the game, leaving out the readout and all below it, and keeps
        // the greatest depth of any shown drawable. It is a std::function because the lambda calls
        // itself by name.
        const std::function<void(Node&)> lookAt = [&](Node& node) {
            if (&node == readout.Get())
                return;
            if (const Drawable* drawable = node.AsDrawable();
                drawable && node.IsShown() && drawable->GetSortingLayer().depth > frontmostDepth) {
                frontmostDepth = drawable->GetSortingLayer().depth;
                frontmost = node.Name();
            }
            for (const Ref<Node>& child : node.ChildList())
                lookAt(*child);
        };
        // Looks at every check and not just at the end, since pieces come and go during the play.
        EXPECT_TRUE(RunUntil([&] {
            Input::PointerMove(Camera::Main().WorldToScreen(players[number - 1](*game)));
            lookAt(*game);
            return game->IsEndLevelInProgress();
        }));
        // Leaves time for the result card to appear, then looks once more at what is still shown.
        RunFor(1);
        lookAt(*game);

        EXPECT_LT(frontmostDepth, readout->GetSortingLayer().depth) << frontmost << " is drawn over the readout";
        for (const char* ground : {"timerPanel", "infoPanel"}) {
            const auto panel = readout->Find(ground).As<Image>();
            EXPECT_TRUE(panel->IsShown()) << ground;
            // A full alpha is what keeps a piece behind the panel from showing through.
            EXPECT_EQ(panel->GetColor().a, 1) << ground;
        }
    }
}

TEST_F(ArcadeTest, ADrawAlwaysHoldsATokenAndNeverMoreThanThePool) {
    for (int draw = 0; draw < 200; ++draw) {
        // Asks for 1 to 7 prizes in turn. Even a draw of one has to hold the token.
        const PrizeNames prizes = DrawPrizes(1 + draw % 7);
        EXPECT_THAT(prizes, testing::Contains("arcadetoken"));
        EXPECT_LE(std::ranges::count(prizes, "bonusmoves5"), 1);
    }
    // The pool holds 25 prizes, so asking for 30 gives them all and no more.
    EXPECT_EQ(DrawPrizes(30).size(), 25u);
    // Equal prizes are grouped with a count even when they are not next to each other: the two
    // swaps become "(x2)", and the single life has no count.
    EXPECT_THAT(DescribePrizes({"swap", "extralife", "swap"}), testing::MatchesRegex("[a-z ]+ \\(x2\\) \\+ [a-z ]+"));
}

TEST_F(ArcadeTest, AShotBugDropsItsPrizeWhereItIs) {
    const auto game = Start(1, "level1").As<MiniGame1>();
    Ref<MiniGame1Enemy> thief;
    // Looks up the thief afresh at each check, because the first bug found may change before one
    // has its prize in hand.
    ASSERT_TRUE(RunUntil([&] {
        thief = game->Find<MiniGame1Enemy>();
        return thief && thief->GetCellItem()->IsInside(*thief);
    }));
    // Lets the bug carry the prize for a while, so that a prize dropped here can be told from one
    // that went back to its cell.
    RunFor(0.6);
    const auto prize = thief->GetCellItem();
    const Vec2 dropped = prize->WorldPosition();
    game->ShotTrigger(thief);
    EXPECT_EQ(thief->Find("spriteRenderer").As<SpriteRenderer>()->sprite, Sprite("arcade/bugclosed"));
    EXPECT_THAT(game->FindAll<ParticleBurst>(), testing::IsEmpty()) << "a shot bug throws sparks";
    RunFor(0.5);
    EXPECT_LT(Distance(prize->WorldPosition(), dropped), 0.01f);
    // The dropped prize still belongs to the game, which keeps one item for each cell.
    EXPECT_EQ(game->GetCellItems().size(), game->GetCellCount());
}

TEST_F(ArcadeTest, SpaceBugsEndsEvenWithNoLevelAtAll) {
    // Takes the level resource away before the game is made, so that Init has nothing to load.
    HideShippedAssets("MiniGame1 Levels");
    const auto game = Start(1, "level3");
    EXPECT_TRUE(log.Contains("MiniGame.LoadLevelData failed to load resource level3"));
    EXPECT_EQ(PlayOut(game, Idle), 0u);
    driver.Tap("oh well");
}

TEST_F(ArcadeTest, TheBucketCarriesItsPileAndALostPrizeFallsAgain) {
    const auto game = Start(2, "");
    // A marble counts when it is within 2.5 units sideways and 1 unit up or down of the bucket and
    // nearly at rest vertically, so that one merely falling through the area is left out.
    const auto countInBucket = [&] {
        const Vec2 bucket = game->Find("bucket")->Position();
        return std::ranges::count_if(game->FindAll<MiniGame2Marble>(), [&](const auto& marble) {
            return Rect{{-2.5f, -1}, {2.5f, 1}}.Contains(marble->Position() - bucket) &&
                   std::abs(marble->Velocity().y) < 1;
        });
    };
    // Clears the rocks at every check, so that none can disturb the pile. Reaching the end of the
    // game stops the wait but counts as failure, because the last condition turns it into false.
    const auto runWithoutRocks = [&](const std::function<bool()>& until) {
        return RunUntil([&] {
                   game->Find("rocks")->DestroyChildren();
                   return until() || game->IsEndLevelInProgress();
               }) &&
               !game->IsEndLevelInProgress();
    };

    Input::PointerMove(Camera::Main().WorldToScreen({-5, 0}));
    ASSERT_TRUE(runWithoutRocks([&] { return countInBucket() >= 3; }));
    Input::PointerMove(Camera::Main().WorldToScreen({5, 0}));
    // The same number must still lie in the bucket after it has crossed to the other side, so the
    // marbles have moved along with it.
    ASSERT_TRUE(runWithoutRocks([&] { return game->Find("bucket")->Position().x > 4.9f && countInBucket() >= 3; }));

    const auto lost = game->Find<MiniGame2Marble>();
    lost->JumpTo({-7, -5});
    // The Ref turns false once the marble is destroyed. Its prize name is still read through that
    // Ref below, to recognise the prize when it falls again.
    ASSERT_TRUE(runWithoutRocks([&] { return !lost; }));
    EXPECT_TRUE(runWithoutRocks([&] {
        return bool(game->FindIf([&](Node& node) {
            const auto marble = Ref(&node).As<MiniGame2Marble>();
            return marble && marble > lost && marble->GetPrizeName() == lost->GetPrizeName();
        }));
    }));
}

// What the result counts is what the bucket shows, and goes on showing: here a marble perched on the rim as the time
// runs out, which would roll off outside and be swept away with its prize won.
TEST_F(ArcadeTest, TheMarblesCountedAreTheMarblesLeftInTheBucket) {
    const auto game = Start(2, "");
    const Ref<Node> bucket = game->Find("bucket");
    Input::PointerMove(Camera::Main().WorldToScreen(bucket->WorldPosition()));
    ASSERT_TRUE(RunUntil([&] { return TextOf(game, "gameTimerText") == ":01" && game->Find<MiniGame2Marble>(); }));
    const auto perched = game->Find<MiniGame2Marble>();
    const unsigned won = PlayOut(game, [&](Node&) {
        // PlayOut asks for a point before it tests for the end, so without this guard the marble
        // would be put back on the rim once more after the prizes were counted.
        if (!game->IsEndLevelInProgress()) {
            game->Find("rocks")->DestroyChildren();
            // Puts the marble just inside the outer edge with a push outwards, at every check, so
            // that it is still about to fall when the time runs out.
            perched->JumpTo(bucket->Position() + Vec2{2.49f, 2.12f});
            perched->SetVelocity({1.5f, 0});
        }
        return bucket->Position();
    });

    const auto countInBucket = [&] {
        // The area reaches up to 3 here, not 1 as in the test above, so that a marble on the rim
        // at 2.12 is included.
        return std::ranges::count_if(game->FindAll<MiniGame2Marble>(), [&](const auto& marble) {
            return marble->IsShown() && Rect{{-2.5f, -1}, {2.5f, 3}}.Contains(marble->Position() - bucket->Position());
        });
    };
    // With nothing won, equal counts would prove little.
    ASSERT_GT(won, 0u);
    EXPECT_EQ(countInBucket(), won);
    // Gives a marble time to roll off or be swept away after the result is shown.
    RunFor(4);
    EXPECT_EQ(countInBucket(), won);
    EXPECT_TRUE(perched->IsShown());
}

// On a 4:3 window the bucket follows the pointer to either edge and no farther, so that both its walls stay in sight.
TEST_F(ArcadeTest, TheBucketStaysInSightOnANarrowWindow) {
    // The screen size is shared and not part of the game, so it has to be put back for the tests
    // that follow.
    const Vec2 size = Screen::Size();
    Screen::SetSize({1163, Screen::canvasHeight});
    const auto game = Start(2, "");
    const Rect view = Camera::Main().View();
    for (const float side : {1.0f, -1.0f}) {
        // The pointer goes a whole view's width to the side, well beyond the edge, so that the
        // bucket's own limit is what stops it.
        Input::PointerMove(Camera::Main().WorldToScreen({side * view.Width(), 0}));
        RunFor(12);
        const float bucketX = game->Find("bucket")->WorldPosition().x;
        EXPECT_GT(bucketX * side, 4.5f);
        // The bucket reaches 2.6 units to each side of its centre. Were the view's edge at 8, the
        // centre could be at 5.41 at most.
        EXPECT_LT(bucketX + 2.6f, view.max.x + 0.01f);
        EXPECT_GT(bucketX - 2.6f, view.min.x - 0.01f);
    }
    Screen::SetSize(size);
}

// On a 4:3 window the skier steers for the pointer at the edge, and stays in sight as it gets there.
TEST_F(ArcadeTest, TheSkierStaysInSightOnANarrowWindow) {
    const Vec2 size = Screen::Size();
    Screen::SetSize({1163, Screen::canvasHeight});
    const auto game = Start(4, "");
    const Rect view = Camera::Main().View();
    Input::PointerMove(Camera::Main().WorldToScreen({view.max.x, 0}));
    float farthest = 0;
    ASSERT_TRUE(RunUntil([&] {
        // Keeps the farthest point of the whole play, since the skier may be elsewhere when it
        // ends.
        farthest = std::max(farthest, game->Find("skier")->WorldPosition().x);
        return game->IsEndLevelInProgress();
    }));
    // The lower bound makes sure that the skier really goes to the edge; without it, one that
    // never moved would pass.
    EXPECT_GT(farthest, 6.5f);
    EXPECT_LT(farthest + 0.5f, view.max.x + 0.01f);
    Screen::SetSize(size);
}

// The skier waits at the top of the run seen whole, tips of its skis and all, on a wide window and a narrow one.
TEST_F(ArcadeTest, TheSkierStartsWhollyInSight) {
    const Vec2 size = Screen::Size();
    for (const float width : {1550.0f, 1163.0f}) {
        Screen::SetSize({width, Screen::canvasHeight});
        const auto game = Start(4, "");
        RunFor(0.5);
        const auto skier = game->Find("skierSpriteRenderer").As<SpriteRenderer>();
        // Turns the picture's own bounds into world units, so that scale and rotation are
        // included. If two opposite corners are in the view, the whole rectangle is.
        const Rect drawn = skier->ToWorld().Apply(skier->Bounds());
        const Rect view = Camera::Main().View();
        EXPECT_TRUE(view.Contains(drawn.min) && view.Contains(drawn.max))
            << width << ": the skier reaches up to " << drawn.max.y << " in a view up to " << view.max.y;
        game->Destroy();
    }
    Screen::SetSize(size);
}

// The marble tumbles, and its prize stays upright, between steps too: a row zap never reads as a column zap.
TEST_F(ArcadeTest, AMarblesPrizeStaysUprightWhileItsMarbleTumbles) {
    const auto game = Start(2, "");
    float mostTurn = 0, mostTilt = 0, mostDrawnTilt = 0;
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& marble : game->FindAll<MiniGame2Marble>()) {
            const Ref<SpriteRenderer> prize = marble->GetPrizeSpriteRenderer();
            // Combines the transforms used for drawing, which can differ from the simulated ones
            // between steps. That is why the tilt is measured twice.
            const Affine drawn = marble->DrawnToParent() * prize->DrawnToParent();
            mostTilt = std::max(mostTilt, std::abs(DeltaAngle(0, prize->WorldRotation())));
            // The share of the x axis that points up or down is the sine of the drawn tilt. The
            // limit of 1e-4 is about 0.006 degrees.
            mostDrawnTilt = std::max(mostDrawnTilt, std::abs(drawn.xAxis.y) / Length(drawn.xAxis));
            mostTurn = std::max(mostTurn, std::abs(DeltaAngle(0, marble->WorldRotation())));
        }
        return game->IsEndLevelInProgress();
    }));
    // If the marbles did not turn, their prizes would stay upright without anything holding them
    // so.
    EXPECT_GT(mostTurn, 45) << "the marbles tumble";
    EXPECT_LT(mostTilt, 0.01f) << "degrees";
    EXPECT_LT(mostDrawnTilt, 1e-4f);
}

// What the pictures of the slope cover about a piece's place: a tree's pine, and a marker's gift.
struct SlopeFootprint {
    Rect Around(Vec2 place) const { return {place + low, place + high}; }
    Vec2 low, high;
};
// A pine is 0.7 wide and 0.87 tall. On the half-unit grid, trees half a unit apart in both
// directions overlap, while a full unit in either direction keeps them clear.
constexpr SlopeFootprint pine{{-0.35f, -0.24f}, {0.35f, 0.63f}};
constexpr SlopeFootprint gift{{-0.32f, -0.32f}, {0.32f, 0.32f}};
constexpr SlopeFootprint skier{{-0.36f, -0.46f}, {0.36f, 0.46f}};

// The comparisons are strict, so rectangles that merely touch do not overlap.
bool Overlap(const Rect& one, const Rect& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

std::string At(Vec2 place) {
    return fmt::format("({}, {})", place.x, place.y);
}

// Trees keep the half-unit grid and the slope's bounds, and more of them come through the play, yet none stands on
// another or where the skier starts. They may stand on markers, and some do. By the end of a play the slope may have
// no room left; halfway through it always has.
TEST_F(ArcadeTest, TreesStandApartFromEachOtherAndFromTheSkiersStartWhileTheSlopeGrowsDenser) {
    int onMarkers = 0;
    for (int seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        Stage::Open("", {});
        Random::Seed(seed);
        const auto game = Start(4, "random");
        const Vec2 start = game->Find("skier")->Position();
        ASSERT_TRUE(RunUntil([&] { return TextOf(game, "gameTimerText") == ":15"; }));
        std::vector<Vec2> trees;
        for (const Ref<Node>& piece : game->FindAll<Node>())
            if (piece->Name() == "tree")
                trees.push_back(piece->Position());
        const auto markers = game->FindAll<MiniGame4Prize>();
        EXPECT_GT(trees.size(), 90u);

        // Faults are gathered as text, so that one failure names every misplaced tree of a seed.
        std::vector<std::string> faults;
        for (std::size_t i = 0; i < trees.size(); ++i) {
            const Rect tree = pine.Around(trees[i]);
            // Doubling a place on the grid gives a whole number: 2.5 becomes 5 and passes, 2.3
            // becomes 4.6 and fails. Halves are exact in a float, so comparing with zero is sound.
            if (std::fmod(trees[i].x * 2, 1.0f) != 0 || std::fmod(trees[i].y * 2, 1.0f) != 0 ||
                std::abs(trees[i].x) > 10 || std::abs(trees[i].y) > 5)
                faults.push_back("a tree off the slope's grid at " + At(trees[i]));
            // Going up to i compares each pair once and never a tree with itself.
            for (std::size_t j = 0; j < i; ++j)
                if (Overlap(tree, pine.Around(trees[j])))
                    faults.push_back("trees at " + At(trees[i]) + " and " + At(trees[j]));
            onMarkers += std::ranges::count_if(
                markers, [&](const auto& marker) { return Overlap(tree, gift.Around(marker->Position())); });
            if (Overlap(tree, skier.Around(start)))
                faults.push_back("a tree at " + At(trees[i]) + " on the skier's start");
        }
        EXPECT_THAT(faults, testing::IsEmpty());
        game->Destroy();
    }
    // The markers are summed over all the seeds, since a single slope may have no tree on one.
    EXPECT_GT(onMarkers, 0);
}

// A slope with no room left still grows denser: the trees that come through the play stand wherever the grid lets them.
TEST_F(ArcadeTest, TreesKeepComingOnASlopeWithNoRoomLeft) {
    const auto game = Start(4, "random");
    // Counts trees that have a physics body. The ones planted below are bare nodes with the name
    // alone, so they take up room without adding to the count.
    const auto countTrees = [&] {
        return std::ranges::count_if(game->FindAll<PhysicsBody>(),
                                     [](const auto& body) { return body->Name() == "tree" && !body->IsDestroyed(); });
    };
    const auto before = countTrees();
    const Ref<Node> pieces = game->Find("pieces");
    // Fills every place of the grid, 41 columns by 21 rows, which makes 861 trees.
    for (int col = -20; col <= 20; ++col)
        for (int row = -10; row <= 10; ++row)
            pieces->Add("tree")->SetPosition({col * 0.5f, row * 0.5f});

    ASSERT_TRUE(RunUntil([&] { return game->IsEndLevelInProgress(); }));
    EXPECT_GT(countTrees(), before + 20);
    float widest = 0;
    for (const auto& body : game->FindAll<PhysicsBody>())
        if (body->Name() == "tree")
            widest = std::max(widest, std::abs(body->Position().x));
    EXPECT_LE(widest, 10) << "the trees keep to the slope";
}

// A prize that comes to light changes its look and sounds, as the game says, and nothing more: no pop, no sparks of
// its own. A broken brick is gone with its sound alone, while a tree that is hit keeps its pop and sparks.
TEST_F(ArcadeTest, APrizeComesToLightWithItsOwnLookAndSoundAlone) {
    const auto sparksAt = [](Node& game, Vec2 place) {
        return std::ranges::count_if(game.FindAll<ParticleBurst>(), [&](const Ref<ParticleBurst>& burst) {
            return Distance(burst->Position(), place) < 0.1f;
        });
    };
    // Checks the picture for a pop and its place for sparks. Sparks elsewhere in the game are not
    // held against it.
    const auto expectNoPopNorSparks = [&](Node& game, Node& picture, Vec2 place) {
        EXPECT_FALSE(picture.Find("chuffAnimator")) << picture.Name() << " pops";
        EXPECT_EQ(sparksAt(game, place), 0) << picture.Name() << " throws sparks";
    };

    // Brick pong: the last brick in front of a prize lights it up, with "celebrate".
    {
        const auto game = Start(3, "level1").As<MiniGame3>();
        ASSERT_TRUE(RunUntil([&] { return bool(game->Find<MiniGame3Ball>()); }));
        const auto prize = game->Find<MiniGame3Prize>();
        const SoundCapture sounds;
        // Breaks the bricks by calling the trigger directly, with no wait for the ball. The list
        // is made before the first one breaks, so it stays complete.
        for (const auto& brick : game->FindAll<MiniGame3Brick>())
            if (brick->GetPrize() == prize)
                game->BrickTrigger(brick, game->Find<MiniGame3Ball>());
        EXPECT_EQ(prize->color, Color::White());
        // Exactly one, although several bricks were broken: the sound belongs to the last of them.
        EXPECT_EQ(sounds.Count("celebrate"), 1);
        EXPECT_THAT(game->FindAll<ParticleBurst>(), testing::IsEmpty()) << "a broken brick throws sparks";
        expectNoPopNorSparks(*game, *prize, prize->Position());
        game->Destroy();
    }

    // Downhill ski: a marker shows what it hides when the skier runs over it, a prize with its grab.
    for (const bool isPrize : {true, false}) {
        SCOPED_TRACE(isPrize ? "prize" : "decoy");
        const auto game = Start(4, "random");
        // Waits for the countdown to end, so that the skier meets the marker during play.
        ASSERT_TRUE(RunUntil([&] { return TextOf(game, "gameTimerText") == ":30"; }));
        const auto markers = game->FindAll<MiniGame4Prize>();
        // Comparing emptiness with isPrize picks a named marker for true and an unnamed one for
        // false. The slope needs at least one of each, because the result is dereferenced at once.
        const auto marker =
            *std::ranges::find_if(markers, [&](const auto& piece) { return piece->GetPrizeName().empty() != isPrize; });
        const auto picture = marker->Find("prizeSpriteRenderer").As<SpriteRenderer>();
        const Sprite covered = picture->sprite;
        const SoundCapture sounds;
        game->Find("skier").As<PhysicsBody>()->JumpTo(marker->Position());
        // The change of picture is the sign that the marker was run over; it has to come within a
        // second.
        ASSERT_TRUE(RunUntil([&] { return picture->sprite != covered; }, 1));
        EXPECT_EQ(sounds.Count("mg1EnemyGrab"), isPrize ? 1 : 0);
        expectNoPopNorSparks(*game, *picture, marker->Position());
        game->Destroy();
    }
}

TEST_F(ArcadeTest, BrickLayoutsFollowTheConfigAndRarePrizesHideDeeper) {
    const std::pair<const char*, std::size_t> brickCounts[] = {{"level1", 98},  {"level2", 96},  {"level5", 94},
                                                               {"level7", 100}, {"level12", 98}, {"levelx", 98}};
    for (const auto& [config, count] : brickCounts) {
        const auto game = Start(3, config);
        const auto bricks = game->FindAll<MiniGame3Brick>();
        EXPECT_EQ(bricks.size(), count) << config;
        // The bricks in front of a prize grow with its tier: tier 1 has 2 and tier 3 has 6.
        for (const auto& prize : game->FindAll<MiniGame3Prize>())
            EXPECT_EQ(std::ranges::count(bricks, prize, &MiniGame3Brick::GetPrize),
                      2 * GetPrizeTier(prize->GetPrizeName()));
        game->Destroy();
    }
}

} // namespace
} // namespace flonk
