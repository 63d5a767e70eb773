#pragma once

#include <string>

#include "board/Cell.h"
#include "engine/scene/Ref.h"

namespace flonk {

class Board;
class Driver;
struct LevelData;

// `level`, `edit`, `cell`, `drag`, `settle`, `board`, `zap` and `bot`.
void AddBoardCommands(Driver& driver);

// The same steps, for tests and tools. They work on the scene's board, and throw a DriverError when they cannot.
namespace BoardDriver {

Ref<Board> FindBoard();

// Stores the level among the player's own, in place of one with its id, and gives its number.
unsigned StorePlayerLevel(const LevelData& level);

// These run until the level scene, or the editor, has built its board. Number 0 is a new level.
void StartPlayerLevel(const LevelData& level);
void EditPlayerLevel(unsigned levelNumber, bool clone = false);

// The real pointer, on the middle of a cell. A frame runs after each step.
void Press(Cell cell);
void MoveTo(Cell cell);
void Release();
void Tap(Cell cell);
void Drag(Cell from, Cell to);

// As a pellet would, with the cascade that follows.
void Zap(Cell cell);

// Runs until the board is at rest or, when the try is over, until the level has ended.
void Settle();

// Lets "firstmove", "lowestmove", "randommove" or "bestmove" play until the level has ended.
void PlayWithBot(const std::string& botName);

// "victory", "defeat", or empty while the level goes on.
std::string Result();

} // namespace BoardDriver
} // namespace flonk
