/*
 * Checks a source's state without listening to it: which clip it has, where it stands in the clip,
 * and whether it plays. Time passes through RunFor, and SoundCapture collects the names of
 * one-shot sounds. The last test walks through all the shipped clips instead.
 */
#include "engine/audio/AudioSource.h"

#include <set>

#include "engine/audio/SoundCapture.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace flonk {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    const AudioClip song{"Audio/MiniGames/MiniGame1"};
    // Declared after song, which its initializer uses.
    const Ref<AudioSource> source = Root().Add<AudioSource>("source", song);
};

TEST_F(AudioSourceTest, AMissingClipIsAnErrorUnlessItIsOnlyLookedFor) {
    EXPECT_FALSE(AudioClip::Find("Audio/Sounds/toybox/victory"));
    EXPECT_FALSE(AudioClip(""));
    EXPECT_THAT(log.Problems(), testing::IsEmpty());

    ExpectProblem("Audio/Songs/Unwritten");
    source->SetClip(AudioClip("Audio/Songs/Unwritten"));
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, KeepsItsPlaceThroughAPauseAndWhileTheGameStandsStill) {
    // Sound follows real time, so it plays on at scale 0. From 10, two seconds of playing and one
    // more after the pause make 13; the pause itself adds nothing.
    Time::SetScale(0);
    source->SetPlayTime(10);
    source->Play();
    RunFor(2);
    source->Pause();
    RunFor(2);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    RunFor(1);
    EXPECT_NEAR(source->PlayTime(), 13, 0.01);

    // Unlike Pause, Stop goes back to the start.
    source->Stop();
    source->Play();
    EXPECT_NEAR(source->PlayTime(), 0, 0.01);
}

TEST_F(AudioSourceTest, AClipRunsOutUnlessItLoopsAndHidingStopsIt) {
    source->SetPlayTime(song.Length() - 1);
    source->Play();
    RunFor(1.5);
    EXPECT_FALSE(source->IsPlaying());
    // Looping applies to a playing clip and does not revive one that has run out.
    source->SetLoop(true);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->SetPlayTime(song.Length() - 1);
    // One second takes the clip to its end and the loop leaves it half a second past its start.
    RunFor(1.5);
    EXPECT_NEAR(source->PlayTime(), 0.5, 0.01);

    source->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsAreCapturedByNameAndLeaveTheClipAlone) {
    const AudioClip jingle("Audio/Sounds/toybox/victory1");
    SoundCapture sounds;
    source->PlayOneShot(jingle);
    EXPECT_FALSE(source->IsPlaying());
    source->Destroy();
    // The destroyed source can still be called through its handle but makes no sound, so one name
    // is captured and not two.
    source->PlayOneShot(jingle);
    EXPECT_THAT(sounds.Names(), testing::ElementsAre("victory1"));
}

TEST_F(AudioSourceTest, BothThemesHaveEverySoundAndTheSongsAreWhole) {
    std::set<std::string> toybox, arcade;
    int songs = 0;
    for (AudioClip clip : AudioClip::All()) {
        if (clip.Path().starts_with("Audio/Sounds/")) {
            (clip.Path().starts_with("Audio/Sounds/toybox/") ? toybox : arcade).insert(clip.Name());
        } else if (clip.Path().starts_with("Audio/Songs/")) {
            ++songs;
            EXPECT_GE(clip.Length(), 90) << clip.Name();
            EXPECT_THAT(clip.Name(), testing::EndsWith("-by-flOnk"));
        }
    }
    EXPECT_EQ(toybox.size(), 91u);
    // Compares the names themselves, so a sound missing from one theme is not hidden by an extra
    // one there.
    EXPECT_EQ(toybox, arcade);
    EXPECT_GE(songs, 8);
}

} // namespace
} // namespace flonk
