#pragma once

#include <string>
#include <vector>

#include "engine/draw/Sprite.h"

// What a scene asks to have read before its pieces draw it, so that no frame of play waits for a picture or a glyph.
// The renderer reads it before the next frame it draws, and again if the atlas has had to be cleared. An ask is
// named by its asker: asking again under that name replaces its pictures or its characters, and a new scene
// forgets all of them.
namespace flonk::Preload {

enum class Space {
    World,  // drawn by the main camera, a picture's 100 pixels to a unit
    Canvas, // drawn on the canvas, a picture's pixel to a unit
};

// Each picture at the resolution that space draws it at, when scaled by one, and up to the one it needs when scaled
// by `largest`, as pieces that grow are; drawn smaller, a finer resolution stands in.
void Pictures(const std::string& asker, const std::vector<Sprite>& sprites, Space space, float largest = 1);

// Every character of the text: at one size that stands in for the others until they are read, and those in
// `atEverySize` (digits, signs) at each size that the first frame draws text at, as readouts count on.
void Characters(const std::string& asker, const std::string& text,
                const std::string& atEverySize = "0123456789+-x%:/.,");

// The asks that the current scene has made so far are read a little each frame once it has been shown, rather than
// before its first frame: for a scene that must show at once, as home must. Later asks are read at once again.
void AfterShowing();

} // namespace flonk::Preload
