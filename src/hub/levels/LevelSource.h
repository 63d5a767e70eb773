#pragma once

#include <string>

#include "hub/language/Localize.h"

// Where levels come from. These names reach the save record and the server.
namespace flonk::levelSources {

inline constexpr char mainChapters[] = "";
inline constexpr char zapbot1[] = "zapbot1";   // the race against the zapbot: one suite
inline constexpr char zapbot2[] = "zapbot2";   // the rematch: chapters
inline constexpr char player[] = "player";     // the player's own levels
inline constexpr char cloud[] = "cloud";       // pages of levels that players have shared
inline constexpr char special1[] = "special1"; // a suite that the server sends whole

// The source's name where an empty one will not do.
inline std::string KeyOf(const std::string& dataSource) {
    return dataSource == mainChapters ? "main" : dataSource;
}

// All the top creators' shared chapters ("creator7") are of one kind; any other chapter is a kind of its own.
inline std::string KindOfCloudChapter(const std::string& chapterName) {
    return chapterName.starts_with("creator") ? "creator" : chapterName;
}

// The shipped suites' titles and infos are the game's own texts, translated like the others; the levels that players
// make and share keep their makers' words.
inline bool HasGameTexts(const std::string& dataSource) {
    return dataSource == mainChapters || dataSource == zapbot1 || dataSource == zapbot2;
}

// A level's title or info as it is shown wherever it is shown: in the player's language for a shipped suite, else just
// as its maker wrote it, even where it matches one of the game's texts.
inline std::string LevelText(const std::string& dataSource, const std::string& text) {
    return HasGameTexts(dataSource) ? Localize(text) : text;
}

} // namespace flonk::levelSources
