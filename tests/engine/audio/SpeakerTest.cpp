/*
 * Checks what the mixer really puts out. OpenSpeaker points SDL at a recording file, a test then
 * acts on its sources, and Listen reads a later second of the recording back as float samples. The
 * last test gives SDL a driver that does not exist.
 */
#include "engine/audio/Speaker.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace flonk {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

// Plays into a file through SDL's disk driver, and listens to that.
class SpeakerTest : public EngineTest {
protected:
    ~SpeakerTest() override {
        // The environment belongs to the whole process, so later tests would otherwise inherit
        // this driver.
        for (const char* variable : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"})
            unsetenv(variable);
    }

    void OpenSpeaker(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "8", 1);
        // SDL reads the variables when it opens the device, so they have to be set first.
        Speaker::Open();
    }

    // The highest sample of the next second, once what was mixed before this call has passed.
    float Listen() {
        // Two channels of 44100 samples at 4 bytes each make 352800 bytes. Listen skips a tenth of
        // that, 35280 bytes, and then waits until the full second behind it is in the file.
        constexpr std::size_t bytesInASecond = 2 * 44100 * sizeof(float);
        const std::size_t start = std::filesystem::file_size(recording) + bytesInASecond / 10;
        while (std::filesystem::file_size(recording) < start + bytesInASecond)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));

        std::vector<float> samples(bytesInASecond / sizeof(float));
        std::ifstream file(recording, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(start)).read(reinterpret_cast<char*>(samples.data()), bytesInASecond);
        return std::ranges::max(samples);
    }

    const std::string recording = TempPath("speaker.raw");
    const Ref<AudioSource> source = Root().Add<AudioSource>("source", AudioClip("Audio/MiniGames/MiniGame1"), true);
};

TEST_F(SpeakerTest, MusicLoopsAndFollowsItsOwnSourceAndNoOther) {
    OpenSpeaker("disk");
    const auto other = Root().Add<AudioSource>("other");
    // The clip ends 0.01 s from here, within the stretch that Listen skips, so what it hears comes
    // from after the loop.
    source->SetPlayTime(source->Clip().Length() - 0.01f);
    source->Play();
    other->SetVolume(0);
    other->Stop();
    EXPECT_GT(Listen(), 0.1f);

    source->SetVolume(0.1f);
    EXPECT_THAT(Listen(), AllOf(Gt(0.005f), Lt(0.07f)));
    source->Pause();
    EXPECT_EQ(Listen(), 0);
}

TEST_F(SpeakerTest, APileOfSoundsIsLoudButNeverClipsAndEndsWithItsSource) {
    OpenSpeaker("disk");
    const auto pileUp = [&] {
        // Fifty copies added up plainly would pass 1.0, so the peak must show that the mix is held
        // below it.
        for (int count = 0; count < 50; ++count)
            source->PlayOneShot(AudioClip("Audio/Sounds/toybox/victory1"));
    };
    pileUp();
    EXPECT_THAT(Listen(), AllOf(Gt(0.5f), Lt(1.0f)));
    pileUp();
    // Takes the one-shots it started with it, not only its own clip.
    source->Destroy();
    EXPECT_EQ(Listen(), 0);
}

TEST_F(SpeakerTest, WithoutADeviceASongStillCountsAsPlaying) {
    OpenSpeaker("no such driver");
    EXPECT_TRUE(log.Contains("No audio device"));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
}

} // namespace
} // namespace flonk
