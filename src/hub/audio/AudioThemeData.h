#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace flonk {

class AudioClip;
class FieldVisitor;

// One set of sound effects, from assets/AudioThemes. Under each sound's name followed by "Sound" the file gives the
// path of its clip: {"audioThemeName": "", "itemSwapSound": "Audio/Sounds/itemSwap"}.
class AudioThemeData {
public:
    static std::span<const std::string_view> SoundNames();

    const std::string& GetAudioThemeName() const { return audioThemeName; }

    // No clip for a sound that the theme leaves empty or the game does not have.
    AudioClip GetAudioClip(const std::string& clipName) const;

    void Fields(FieldVisitor& field);

private:
    std::string audioThemeName;
    std::map<std::string_view, std::string> clipPaths; // by sound name
};

} // namespace flonk
