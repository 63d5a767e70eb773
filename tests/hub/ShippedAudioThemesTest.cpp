/*
 * Checks that the two shipped themes, kept in the folders toybox and arcade, give for each sound
 * name a clip of that name in their own folder, so that neither borrows a sound from the other.
 */
#include "engine/audio/AudioClip.h"
#include "hub/GameManager.h"
#include "hub/audio/AudioThemeData.h"
#include "hub/audio/AudioThemeManager.h"
#include "support/GameTest.h"

namespace flonk {
namespace {

using ShippedAudioThemesTest = GameTest;

TEST_F(ShippedAudioThemesTest, EachThemeNamesItsOwnClipForEverySound) {
    for (const auto& [themeName, folder] : {std::pair{"", "toybox"}, std::pair{"arcade", "arcade"}}) {
        const auto theme = GameManager::GetAudioThemeManager().GetAudioThemeData(themeName);
        ASSERT_TRUE(theme) << folder;
        for (std::string_view sound : AudioThemeData::SoundNames())
            EXPECT_EQ(theme->GetAudioClip(std::string(sound)).Path(), fmt::format("Audio/Sounds/{}/{}", folder, sound));
    }
}

} // namespace
} // namespace flonk
