#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/Speaker.h"
#include "screens/home/HomeAudio.h"
#include "support/HomeTest.h"

namespace flonk {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

// The game as the player hears it: its speaker plays into a file through SDL's disk driver, and the test listens to
// what comes out while the game runs in step with it.
class SoundCheckTest : public HomeTest<> {
protected:
    static constexpr std::size_t bytesInASecond = 2 * 44100 * sizeof(float);
    static constexpr std::size_t bytesInATenth = bytesInASecond / 10;

    SoundCheckTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "8", 1);
        Speaker::Open();
    }
    ~SoundCheckTest() override {
        for (const char* variable : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"})
            unsetenv(variable);
    }

    // Runs the game for that long, a frame for each sixtieth of a second that the speaker plays, and gives the
    // loudness of each tenth of a second heard meanwhile. What was mixed before the call is left out.
    std::vector<float> Hear(double seconds) {
        const std::size_t start = std::filesystem::file_size(recording) + bytesInATenth;
        const auto frameCount = static_cast<std::size_t>(seconds * 60);
        for (std::size_t frame = 0; frame <= frameCount; ++frame) {
            while (std::filesystem::file_size(recording) < start + frame * bytesInASecond / 60)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrame();
        }
        const auto length = static_cast<std::size_t>(seconds * 10) * bytesInATenth;

        std::vector<float> samples(length / sizeof(float));
        std::ifstream file(recording, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(start)).read(reinterpret_cast<char*>(samples.data()), length);
        std::vector<float> loudness;
        const std::size_t perTenth = bytesInATenth / sizeof(float);
        for (std::size_t first = 0; first + perTenth <= samples.size(); first += perTenth) {
            double sum = 0;
            for (std::size_t i = first; i < first + perTenth; ++i)
                sum += samples[i] * samples[i];
            loudness.push_back(static_cast<float>(std::sqrt(sum / perTenth)));
        }
        return loudness;
    }

    static float Loudest(const std::vector<float>& loudness) { return std::ranges::max(loudness); }

    void Say(const std::string& soundName) { Root().Find<HomeAudio>()->PlaySound(soundName); }

    const std::string recording = TempPath("heard.raw");
};

TEST_F(SoundCheckTest, MusicAndSoundsFollowTheirVolumesAndTheMusicFadesAsTheSceneChanges) {
    GameManager::SetMusicVolume(1);
    GameManager::SetSoundVolume(1);
    GoHome(4); // the music starts after a second, and every sound is decoded by then
    const float music = Loudest(Hear(1));
    EXPECT_GT(music, 0.02f);
    GameManager::SetMusicVolume(0.25f);
    EXPECT_THAT(Loudest(Hear(1)), AllOf(Gt(music * 0.1f), Lt(music * 0.45f)));
    GameManager::SetMusicVolume(0);
    EXPECT_EQ(Loudest(Hear(0.5)), 0);

    Say("fanfare");
    const float sound = Loudest(Hear(2));
    EXPECT_GT(sound, 0.02f);
    GameManager::SetSoundVolume(0.25f);
    Say("fanfare");
    EXPECT_THAT(Loudest(Hear(2)), AllOf(Gt(sound * 0.1f), Lt(sound * 0.45f)));

    GameManager::SetMusicVolume(1);
    Hear(0.5);
    driver.Tap("level m1");
    RunFor(0.4);
    driver.Tap("play");
    const std::vector<float> fade = Hear(1.4);
    const float before = std::max({fade[0], fade[1], fade[2]});
    EXPECT_GT(before, music * 0.3f);
    EXPECT_LT(std::max(fade[6], fade[7]), before * 0.8f) << "the music falls away gradually";
    EXPECT_GT(std::max(fade[6], fade[7]), before * 0.05f) << "rather than stopping at once";
    EXPECT_LT(std::max(fade[12], fade[13]), before * 0.02f) << "and is gone once the fade is over";
}

} // namespace
} // namespace flonk
