#pragma once

#include <deque>
#include <functional>

#include "engine/base/Affine.h"
#include "engine/base/Callback.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Drawable.h"

namespace flonk {

class Node;

// Draws the current scene: gathers what is shown, sorts it by layer, has it paint triangles, and hands those to SDL.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* device) : device(device), atlas(device) {}

    // The steps of drawing a frame: the triangles, handing them to SDL, and showing the picture.
    const DrawList& Paint();
    void Submit();
    void Present();

    // What the frame's batches are drawn with, for comparing against SDL alone.
    SDL_Renderer* Device() const { return device; }
    SDL_Texture* PageTexture(int page) const { return atlas.Texture(page); }

    // Draws the scene off screen, at the screen's size.
    Bitmap Capture();

    // Redraws a picture at another size, on the graphics device.
    Bitmap Resample(const Bitmap& source, int width, int height, bool smooth);

    void ForgetTextures() { atlas.Clear(); }

    // Off, only what is drawn is read: for measuring what reading ahead saves.
    void ReadAhead(bool on) { readsAhead = on; }

    // True while what the scene has shown leaves something to read ahead.
    bool IsReadingAhead() const { return !aheadSteps.empty(); }

    // What has been read into the atlas, and when.
    const AtlasCounts& PictureCounts() const { return atlas.Counts(); }
    double AtlasBytes() const { return atlas.Bytes(); }
    std::vector<Sprite> PicturesRead() const { return atlas.PicturesRead(); }

private:
    struct Shown {
        Drawable* drawable;
        Node* node;
        Affine toPixels;
        float opacity;
        int depth; // of its sorting layer
        int order;
        unsigned place; // in the walk of the tree
    };

    bool PlanWhatIsAsked(bool all);
    void PlanReadingAhead();
    void ReadAheadFor(double seconds);
    void ReadCountingCharacters();
    void ReadFamilies();
    void Rehearse();
    void Gather(Node& node, const Affine& parentToPixels, float parentOpacity, bool hiddenToo = false);
    Bitmap DrawOffScreen(int width, int height, const VoidDelegate& draw);

    SDL_Renderer* device;
    Atlas atlas;
    DrawList list;
    std::vector<Shown> shown;
    std::map<int, std::vector<Rect>> holesByDepth;
    std::deque<std::function<void()>> aheadSteps; // what is left to read ahead of the scene, a little each frame
    unsigned readAsks = 0;
    unsigned readGeneration = 0;
    const Node* paintedRoot = nullptr;
    bool readsAhead = true;
};

} // namespace flonk
