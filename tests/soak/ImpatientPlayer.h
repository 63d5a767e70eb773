/*
 * Plays a running board with weighted random actions and checks that it comes to rest in a
 * consistent state. Act draws one action, carries it out and then dawdles for a random time, so
 * that the next one may land in the middle of a cascade. SettleAndInspect is one of those actions
 * and can also be called at the end of a run: it waits for rest, then compares spots, items and
 * positions. Both work on the board pointer that the level scene fills in, so a test has to start
 * a level first. The slips are for the test to look up in its log afterwards.
 */
#pragma once
// An impatient player: quick and dithered drags, powerups, pauses, speed changes and restarts, on whatever board the
// test has started, with a check of the board's books whenever it comes to rest.
#include <fmt/format.h>

#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"
#include "hub/SceneNames.h"
#include "hub/player/PowerupDataManager.h"
#include "soak/Soak.h"
#include "support/BoardTest.h"

namespace flonk {

// Lines that are not marked as problems, yet show that something has slipped.
inline const char* const slips[] = {"IdleSafetyNet found dangling",
                                    "IdleSafetyNet found unfinished",
                                    "DibsOnSpot",
                                    "overwriting moveToCallback",
                                    "called when already clear for spot",
                                    "go negative",
                                    "no prefab"};

class ImpatientPlayerTest : public BoardTest {
protected:
    ImpatientPlayerTest() {
        for (const char* problem : soak::fairProblems)
            AllowProblem(problem);
        // Registered in the constructor, so that the scene is known before a test starts its
        // level.
        Stage::Register(sceneNames::level, [this](Node& root) { board = root.Add<Board>("board"); });
    }

    // Of 100 draws 55 are quick drags, 22 dithered ones, 7 powerups, 4 pauses, 3 speed changes, 1
    // a restart and 8 inspections. A level that has ended and paused comes first, since it needs a
    // restart or a restored try before play can go on.
    void Act() {
        const int draw = Random::Int(0, 100);
        if (board->IsEndLevelInProgress() && GameManager::IsGamePaused())
            GoOnAfterTheEnd();
        else if (draw < 55)
            DragQuickly();
        else if (draw < 77)
            DragAndDither();
        else if (draw < 84)
            UsePowerup();
        else if (draw < 88)
            PauseBriefly();
        else if (draw < 91)
            GameManager::SetSpeed(Random::Float(GameManager::gameSpeedMin, GameManager::gameSpeedMax));
        else if (draw < 92)
            RestartTry();
        else
            SettleAndInspect();
        Dawdle();
    }

    void SettleAndInspect() {
        // Rest has two forms: a finished try has to reach its paused end, while a running one must
        // have no player move pending and nothing under way.
        const auto isAtRest = [this] {
            if (board->IsLevelTryOver())
                return board->IsEndLevelInProgress() && GameManager::IsGamePaused();
            return !board->IsPlayerMoveDone() && !board->IsDoingStuff();
        };
        // The limit stretches as the game slows down: 300 at speed 1, 600 at speed 0.5. Act
        // changes the speed, so a fixed limit would report slow games as stalled.
        ASSERT_TRUE(RunUntil(isAtRest, 300 / GameManager::GetSpeed())) << DescribeStall();
        if (board->IsLevelTryOver())
            return;

        EXPECT_FALSE(board->AnyMatchesAvailable());
        for (int col = 0; col < board->GetBoardCols(); ++col) {
            for (int row = 0; row < board->GetBoardRows(); ++row) {
                SCOPED_TRACE(fmt::format("cell {}, {}", col, row));
                EXPECT_FALSE(board->AnyItemDibsOnSpot(col, row));
                if (const Ref<Item> item = ItemAt(col, row)) {
                    EXPECT_LT(Distance(item->Position(), board->GetWorldXYFromCR(col, row)), 0.02f) << item->Describe();
                }
            }
        }
        // The loop above goes from spot to item; this one goes from item to spot, and so finds
        // items that are on the board but that no spot knows of.
        for (const Ref<Node>& child : board->Children()) {
            if (const Ref<Item> item = child.As<Item>(); item && !item->IsLocked() && item->flavor != "trackcarflag") {
                EXPECT_EQ(board->GetSpotItem(item->GetCell()), item) << item->Describe() << " is on no spot";
            }
        }
    }

private:
    std::string DescribeStall() const {
        std::string text = fmt::format("stalled in {} for {:.1f} s", board->GetBoardState(),
                                       Time::Now() - board->GetLastStateChangeTime());
        // Lists just the items that are zapping, queued or moving, as these may be what holds the
        // board up.
        for (const Ref<Item>& item : board->GetItemList(""))
            if (item->IsZapCombining() || item->IsZapAsyncing() || item->IsQueuedForZap() || item->IsMoving())
                text += fmt::format("\n{}, {}: {} {}", item->col, item->row, item->GetHoverInfo(), item->GetExtra());
        return text;
    }

    Cell AnyCell() const { return {Random::Int(0, board->GetBoardCols()), Random::Int(0, board->GetBoardRows())}; }

    // Mostly a valid move, from either end.
    std::pair<Cell, Cell> ChooseDrag() const {
        const std::vector<SpotPair> moves = board->GetAllValidMoves();
        // One drag in five, or each one when no move is valid, goes from a random cell to a
        // neighbour, which may lie off the board.
        if (moves.empty() || Random::Chance(0.2f)) {
            const Cell from = AnyCell();
            return {from, from + Random::Pick(sideSteps)};
        }
        const SpotPair move = Random::Pick(moves);
        return Random::Chance(0.5f) ? std::pair(move.Source(), move.Target()) : std::pair(move.Target(), move.Source());
    }

    // Often a frame or two, sometimes a good part of a cascade.
    void Dawdle() { RunFor(Random::Chance(0.5f) ? Random::Float(0, 0.1f) : Random::Float(0, 1.2f)); }

    void DragQuickly() {
        const auto [from, to] = ChooseDrag();
        BoardDriver::Drag(from, to);
    }

    void DragAndDither() {
        const auto [from, to] = ChooseDrag();
        BoardDriver::Press(from);
        if (Random::Chance(0.3f))
            Dawdle();
        BoardDriver::MoveTo(to);
        Dawdle();
        // Each further move has an even chance, which makes one extra move on average. Three in
        // ten of them go back to the start; the release comes wherever the last one ended.
        while (Random::Chance(0.5f)) {
            BoardDriver::MoveTo(Random::Chance(0.3f) ? from : from + Random::Pick(sideSteps));
            Dawdle();
        }
        BoardDriver::Release();
    }

    void UsePowerup() {
        const std::string name = Random::Pick(GameManager::GetPlayerPowerupList(true)).internalName;
        // Waits for an idle board most of the time, but a timeout is no failure here. The other
        // times the powerup comes in the middle of whatever is going on.
        if (Random::Chance(0.7f))
            engine->RunUntil([this] { return board->GetBoardState() == "idle"; }, 5);
        if (board->IsVersusOpponentTurn())
            return; // its button is dead
        // Adds one first, so that the activation does not depend on what the player has left.
        GameManager::IncPowerupCount(name, 1);
        board->ActivatePowerup(name);
        for (int tap = Random::Int(0, 4); tap > 0; --tap) {
            BoardDriver::Tap(AnyCell());
            Dawdle();
        }
        if (board->IsPowerupActive())
            board->ActivatePowerup(name);
    }

    // With time stopped, or running on as under a card.
    void PauseBriefly() {
        if (board->IsLevelTryOver())
            return;
        if (Random::Chance(0.5f))
            board->PauseLevelTry();
        else
            GameManager::PauseGame(false);
        RunFor(Random::Float(0, 3));
        // The try can end while the game runs on under the pause. The pause then belongs to the
        // end of the level, which Act and isAtRest recognise by it, so it must stay.
        if (!board->IsEndLevelInProgress())
            board->ResumeLevelTry();
    }

    void RestartTry() {
        board->RestartLevelTry();
        RunFrame();
    }

    void GoOnAfterTheEnd() {
        // A win or a versus defeat starts over; other endings carry on with the same try, so that
        // both ways out get played.
        if (board->AllPlayerLevelGoalsReached() || board->IsVersusLevelDefeat())
            RestartTry();
        else
            board->RestoreLevelTry(5);
    }
};

} // namespace flonk
