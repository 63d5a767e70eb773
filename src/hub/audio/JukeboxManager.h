#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace flonk {

class AudioSource;

// A scene's music. It shuffles its songs without playing one twice running, moves on when a song ends, and fades out
// before the scene changes. Songs lie in Audio/Songs under names like "Night-Drive-by-The-Band". A source that is
// given becomes the music source; with none, the present one stays.
class JukeboxManager : public Node {
public:
    static constexpr float defaultFadeDuration = 1.2f;

    explicit JukeboxManager(std::vector<std::string> songNames) : songNames(std::move(songNames)) {}

    // With music off these two only put the song on.
    void PlayFirstSong(const Ref<AudioSource>& audioSource, float timeOffset = 0);
    void PlaySongByName(const std::string& songName, const Ref<AudioSource>& audioSource, float timeOffset = 0);
    void PlayRandomSong(const Ref<AudioSource>& audioSource = nullptr);

    // Lets go of the music source and turns it down to nothing, in game time.
    void FadeOut(float fadeDuration = defaultFadeDuration, VoidDelegate doneCallback = {});

    // The song on the music source, as PlaySongByName takes it; empty for none.
    std::string GetSongName() const;

    // The title, and the artist on a second line.
    std::string GetNowPlayingDesc() const;

    void OnFixedStep() override;

private:
    struct Fade {
        Ref<AudioSource> source;
        float volumePerSecond;
        double endTime;
        VoidDelegate doneCallback;
    };

    void PlayFrom(const std::string& songName, const Ref<AudioSource>& audioSource, float timeOffset,
                  const char* operation);
    void Attach(const Ref<AudioSource>& audioSource);
    bool PutOn(const std::string& songName, float timeOffset, const char* operation);
    std::string DrawSong();
    void StepFade();

    std::vector<std::string> songNames;
    Ref<AudioSource> musicAudioSource;
    std::vector<std::string> playList; // what is left of this round of the shuffle
    std::optional<Fade> fade;
};

} // namespace flonk
