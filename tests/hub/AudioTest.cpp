/*
 * Checks the hub's sounds and its jukebox on one real audio source. Sounds are read back through
 * SoundCapture, songs through the jukebox's name and the state of the source. Songs are not played
 * out in full: the play time is moved close to the end and a few frames are run.
 */
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundCapture.h"
#include "engine/data/Resources.h"
#include "engine/platform/Device.h"
#include "hub/audio/AudioThemeManager.h"
#include "hub/audio/JukeboxManager.h"
#include "support/GameTest.h"

namespace flonk {
namespace {

using namespace testing;

class HubAudioTest : public GameTest {
protected:
    Ref<JukeboxManager> AddJukebox(std::vector<std::string> songNames) {
        return Root().Add<JukeboxManager>("jukebox", std::move(songNames));
    }

    void RunToEndOfSong() {
        // Stops a hundredth of a second short, so that the song ends by itself during the frames
        // that follow and the jukebox has time to react.
        source->SetPlayTime(source->Clip().Length() - 0.01f);
        RunFor(0.1);
    }

    const std::vector<std::string> songs{"Sunny-Side-Up-by-flOnk", "Paper-Boats-by-flOnk", "Porch-Swing-by-flOnk"};
    const Ref<AudioSource> source = Root().Add<AudioSource>("source");
};

TEST_F(HubAudioTest, EveryShippedThemeHasEverySound) {
    const auto themes = Resources::LoadAll<AudioThemeData>("AudioThemes");
    ASSERT_THAT(themes, Not(IsEmpty()));
    for (const auto& theme : themes)
        for (const std::string_view name : AudioThemeData::SoundNames())
            EXPECT_TRUE(theme->GetAudioClip(std::string(name))) << theme->GetAudioThemeName() << " lacks " << name;
}

TEST_F(HubAudioTest, ASoundPlaysOnceAMomentAndOnlyWhenItCan) {
    SoundCapture sounds;
    RunFrame();
    // The second itemZap comes in the same frame and is swallowed; the unknown name is logged and
    // not played.
    for (const char* name : {"itemZap", "itemZap", "itemSwap", "kazoo"})
        GameManager::PlaySound(name, source);
    EXPECT_THAT(sounds.Take(), ElementsAre("itemZap", "itemSwap"));
    EXPECT_TRUE(log.Contains("AudioThemeData.GetAudioClip unsupported clipName kazoo"));

    RunFrame();
    GameManager::PlaySound("itemZap", nullptr);
    GameManager::SetSoundOn(false);
    GameManager::PlaySound("itemZap", source);
    EXPECT_THAT(sounds.Names(), IsEmpty());
    GameManager::SetSoundOn(true);
    // The two requests that could not be heard did not use up this frame's itemZap.
    GameManager::PlaySound("itemZap", source);
    GameManager::SetAudioThemeName("gone");
    GameManager::PlaySound("itemSwap", source);
    EXPECT_THAT(sounds.Names(), ElementsAre("itemZap"));
}

TEST_F(HubAudioTest, TheShuffleMovesOnByItselfWithoutRepeats) {
    const auto jukebox = AddJukebox(songs);
    jukebox->PlayFirstSong(source);
    EXPECT_EQ(jukebox->GetNowPlayingDesc(), "Sunny Side Up\nby flOnk");
    for (int round = 0; round < 5; ++round) {
        // Each round begins with the song the last one ended on, so the sets of three overlap by
        // one.
        std::set<std::string> heard{jukebox->GetSongName()};
        for (int song = 0; song < 2; ++song) {
            RunToEndOfSong();
            heard.insert(jukebox->GetSongName());
        }
        EXPECT_THAT(heard, SizeIs(3));
    }
}

TEST_F(HubAudioTest, ALoneSongIsPlayedAgainOnceTheGameHasTheFocus) {
    AddJukebox({songs[0]})->PlayFirstSong(source);
    Device::SetFocused(false);
    // Without the focus the end of the song is not acted on; the jukebox catches up once the focus
    // is back.
    RunToEndOfSong();
    EXPECT_FALSE(source->IsPlaying());
    Device::SetFocused(true);
    RunFor(0.1);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(HubAudioTest, ASongResumesWhereItCanAndStaysSilentWithMusicOff) {
    const auto jukebox = AddJukebox(songs);
    jukebox->PlaySongByName(songs[1], source, 5);
    jukebox->PlaySongByName("Unwritten", nullptr);
    EXPECT_EQ(jukebox->GetSongName(), songs[1]);
    EXPECT_NEAR(source->PlayTime(), 5, 0.01);

    GameManager::SetMusicOn(false);
    // 9999 seconds lie far beyond the song, which falls back to 0. With music off the song is
    // still chosen, only not heard.
    jukebox->PlayFirstSong(nullptr, 9999);
    RunFor(0.1);
    EXPECT_EQ(jukebox->GetSongName(), songs[0]);
    EXPECT_EQ(source->PlayTime(), 0);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(HubAudioTest, AFadeFallsEvenlyAndEveryRequestForOneCallsBackOnce) {
    const auto jukebox = AddJukebox(songs);
    source->SetVolume(0.5f);
    jukebox->PlayFirstSong(source);
    std::string calls;
    jukebox->FadeOut(0, [&] { calls += "first "; });
    jukebox->FadeOut(0, [&] { calls += "second "; });
    RunFor(0.6);
    // Half the volume is gone after 0.6 seconds, so the whole fade takes about 1.2 and is over by
    // 1.6.
    EXPECT_NEAR(source->Volume(), 0.25, 0.02);
    RunFor(1);
    EXPECT_NEAR(source->Volume(), 0, 0.02);
    EXPECT_EQ(calls, "second first ");
}

} // namespace
} // namespace flonk
