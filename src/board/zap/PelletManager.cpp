/*
 * Runs a group of pellets as one volley. Join counts a pellet in and hands it a landing callback;
 * the last landing clears the group and calls the continuation. Those callbacks share ownership of
 * the Volley, which is how it outlives its manager. The pellets must be added before the first can
 * land, or the count could reach zero early.
 */
#include "board/zap/PelletManager.h"

#include "board/Board.h"
#include "board/Spot.h"
#include "board/zap/Pellet.h"

namespace flonk {

struct PelletManager::Volley {
    Ref<Board> board;
    VoidDelegate allDoneCallback;
    std::vector<Ref<Pellet>> pelletList;
    int flyingCount = 0;

    void PelletCallback() {
        // With three pellets the count goes 2, 1, 0, and only the third landing gets past this
        // line.
        if (--flyingCount > 0)
            return;
        for (const Ref<Pellet>& pellet : std::exchange(pelletList, {})) {
            // A pellet sent to a world position still reports the cell it started from, so that
            // spot is the one reset.
            if (const Ref<Spot> spot = board->GetSpot(pellet->GetCol(), pellet->GetRow()))
                spot->SetBGColor(Spot::restColor, "fast");
            board->DestroyPellet(pellet);
        }
        // Comes last, so the continuation finds the pellets already destroyed.
        std::exchange(allDoneCallback, {})();
    }
};

PelletManager::PelletManager(Ref<Board> board, VoidDelegate done) : volley(std::make_shared<Volley>()) {
    volley->board = std::move(board);
    volley->allDoneCallback = std::move(done);
}

void PelletManager::AddPellet(int sourceCol, int sourceRow, int targetCol, int targetRow,
                              const std::string& pelletFlavor, const std::string& pelletColor,
                              const std::string& pelletSpeed, const std::string& spotAnimSpeed) {
    volley->board->GetSpot(targetCol, targetRow)->SetBGColor(Color::White(), spotAnimSpeed);
    const Ref<Pellet> pellet =
        volley->board->CreatePellet(sourceCol, sourceRow, pelletFlavor, pelletColor, pelletSpeed);
    pellet->MoveToSpot(targetCol, targetRow, Join(pellet));
}

void PelletManager::AddPellet(int sourceCol, int sourceRow, Vec2 target, const std::string& pelletFlavor,
                              const std::string& pelletColor, const std::string& pelletSpeed) {
    const Ref<Pellet> pellet =
        volley->board->CreatePellet(sourceCol, sourceRow, pelletFlavor, pelletColor, pelletSpeed);
    pellet->MoveToPos(target, Join(pellet));
}

// Gives the callback for the pellet's landing.
VoidDelegate PelletManager::Join(Ref<Pellet> pellet) {
    volley->pelletList.push_back(std::move(pellet));
    ++volley->flyingCount;
    return [volley = volley] { volley->PelletCallback(); };
}

} // namespace flonk
