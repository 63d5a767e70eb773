/*
 * Holds the scene names that the hub's scene loading calls pass on.
 */
#pragma once

namespace flonk::sceneNames {

inline constexpr char home[] = "HomeScene";
inline constexpr char level[] = "MatchLevelScene";
inline constexpr char editor[] = "EditLevelScene";
inline constexpr char arcade[] = "ArcadeScene";

} // namespace flonk::sceneNames
