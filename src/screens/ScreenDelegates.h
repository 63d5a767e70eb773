#pragma once

#include <string>

#include "engine/base/Callback.h"

// How cards and pickers hand the player's choice to the home screen.
namespace flonk {

// The actions are "play", and for the player's own levels "edit", "clone", "delete" and "delete4realz".
using LevelActionButtonDelegate = Callback<unsigned /* levelNumber */, const std::string& /* action */>;

// Chapter 0 leaves the choice of chapter to the source.
using LevelDataSourceChangedCallback = Callback<const std::string& /* dataSource */, unsigned /* chapter */>;

using CloudLevelChapterChangedCallback = Callback<const std::string& /* chapterName */>;

} // namespace flonk
