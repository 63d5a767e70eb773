#pragma once

#include <optional>
#include <utility>

#include "board/Cell.h"
#include "kit/Modal.h"

namespace flonk {

class EditBoard;
struct SpotConfig;

// Every kind that a cell may take, as a grid of pictures: the quick way past the arrows to a kind far down the menu.
// Whoever shows it pauses the game; closing it ends the pause.
class SpotKindPickerUI : public Modal {
public:
    SpotKindPickerUI();

    void Open(Ref<EditBoard> board, Cell cell);

    // The name and picture that stand for an entry of the spot menu; the first for a kind of spot alone, which the
    // head of the spot's panel shows too.
    static std::pair<std::string, Sprite> FaceOf(const SpotConfig& entry);
    static std::optional<std::pair<std::string, Sprite>> SpotFaceOf(const std::string& spotFlavor);

private:
    void Pick(const std::string& configFlavor);
    void Close();

    Ref<Widget> grid;
    Ref<EditBoard> board;
    Cell cell;
};

} // namespace flonk
