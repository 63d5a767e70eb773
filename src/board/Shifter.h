#pragma once

#include "board/Cell.h"
#include "engine/base/Color.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"

namespace flonk {

class Board;
class SpriteRenderer;
struct ShifterAnim;
struct ShifterSpec;

// One tile of a shifter path, or of a vehicle's track. Its flavour says how items enter and leave it: straight
// ("left"), turning ("leftUp"), coming into view ("inLeft"), vanishing ("leftOut"), or both ("outIn").
// Directions are "left", "right", "up" and "down", and name the way an item moves; the empty text is none.
class Shifter : public Node {
public:
    Shifter();

    // A tile of a level, which knows the next record of its line.
    void Init(const ShifterSpec& spec, const ShifterSpec& nextSpec, Ref<Board> board, bool suppressVirtualTargetInit);

    Ref<Board> GetBoard() const { return board; }
    Cell GetSource() const { return source; }
    Cell GetTarget() const { return target; }
    int GetSourceCol() const { return source.col; }
    int GetSourceRow() const { return source.row; }
    int GetTargetCol() const { return target.col; }
    int GetTargetRow() const { return target.row; }
    const std::string& GetFlavor() const { return flavor; }

    // Empty, or on the last tile of a path "linkToNext" or "endOfLine".
    const std::string& GetExtra() const { return extra; }
    void SetExtra(std::string newExtra) { extra = std::move(newExtra); }

    // Where a ring wraps, an item is seen to leave into the virtual target and to return from the virtual source.
    Cell GetVirtualSource() const { return virtualSource; }
    Cell GetVirtualTarget() const { return virtualTarget; }
    int GetVirtualSourceCol() const { return virtualSource.col; }
    int GetVirtualSourceRow() const { return virtualSource.row; }
    int GetVirtualTargetCol() const { return virtualTarget.col; }
    int GetVirtualTargetRow() const { return virtualTarget.row; }
    bool HasVirtualTarget() const { return bool(virtualTargetMask); }
    bool HasInSource() const { return flavor.starts_with("in") || flavor == "outIn"; }
    bool HasOutTarget() const { return flavor.ends_with("Out") || flavor == "outIn"; }
    void SetMaskActive(bool active);

    // One pass, which lasts as long as an item takes to cross a cell.
    void StartAnim(bool newIsJammed, VoidDelegate doneCallback = {});
    bool IsAnimating() const { return nextAnimFrameTime != 0; }
    void ToggleLoopAnim(bool newLoopAnim);
    void ToggleHightlightColor();
    void SetOverrideSprite(Sprite sprite);
    void SetBaseColor(Color color);

    void OnFixedStep() override;

    static std::string GetFlavorSourceDir(const std::string& flavor);
    static std::string GetFlavorTargetDir(const std::string& flavor);
    static std::string GetOppDir(const std::string& dir);
    static Cell GetDirStep(const std::string& dir);
    static Cell CalcVirtualSourcePos(Cell basePos, const std::string& flavor);
    static Cell CalcVirtualTargetPos(Cell basePos, const std::string& flavor);

    // Recording a path in the editor. A tile's neighbours are taken around the ring.
    void Init(int col, int row, Ref<Shifter> prevShifter, Ref<Board> board);
    void UpdateTargetAndFlavor(Ref<Shifter> prevShifter, Ref<Shifter> nextShifter, bool resetColorAndAnim);
    void Straighten(bool bySourceDir);
    static void UpdateSpecTargetAndFlavor(std::vector<ShifterSpec>& shifterSpecs, int index);
    static bool StraightenFirstSpecFromTarget(std::vector<ShifterSpec>& shifterSpecs);
    static bool StraightenLastSpecFromSource(std::vector<ShifterSpec>& shifterSpecs);

private:
    static constexpr Color animColor{1, 0.79f, 0};

    Ref<Node> AddMask(std::string maskName, Cell cell);
    void SetSprite();
    void BeginAnim(Color color);
    void EndAnim();

    Ref<SpriteRenderer> spriteRenderer;
    Ref<Node> virtualSourceMask;
    Ref<Node> virtualTargetMask;
    Sprite overrideSprite;
    Color baseColor;

    Ref<Board> board;
    Cell source;
    Cell target;
    Cell virtualSource;
    Cell virtualTarget;
    std::string flavor;
    std::string extra;

    const ShifterAnim* shifterAnim = nullptr;
    int animFrameIndex = 0;
    double nextAnimFrameTime = 0;
    bool isJammed = false;
    bool loopAnim = false;
    VoidDelegate animDoneCallback;
};

} // namespace flonk
