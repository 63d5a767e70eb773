#pragma once

#include <memory>
#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Ref.h"

namespace flonk {

class Board;
class Item;

// Runs one use of a powerup: it shows the guide, waits for the player's tap, performs the effect and reports back.
// Until the effect begins it can be cancelled, at no cost.
class PowerupDirector : public std::enable_shared_from_this<PowerupDirector> {
public:
    // None for a name that cannot be used on the board.
    static std::shared_ptr<PowerupDirector> Make(const std::string& powerupName, Ref<Board> board);

    PowerupDirector(std::string powerupName, Ref<Board> board);
    virtual ~PowerupDirector() = default;

    void ActivatePowerup();
    void CancelPowerup();

protected:
    virtual void NotifyItemClick(Ref<Item> item) = 0;

    // Takes away whatever the director has put on the board.
    virtual void CleanUp() {}

    // Stops taking taps, and gives the callback that counts the use and then lets the board go on.
    VoidDelegate BeginEffect(void (Board::*followUp)());

    // Ends the powerup without counting it.
    void Withdraw();

    const std::string powerupName;
    const Ref<Board> board;

private:
    void ExecutePowerup();
    void Close();

    const std::string powerupGuide;
    bool isPerforming = false;
};

} // namespace flonk
