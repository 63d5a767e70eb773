/*
 * Maps calls from a board to sound names and plays them on one of two audio sources. Sounds with a
 * fixed name are inline here, while those picked by a number, a word or chance are worked out in
 * the source file; all of them end in PlaySound or PlayItemSound, which hand the name and the
 * source to GameManager. Both sources come from the shared BoardAudio, which a derived class has
 * to fill in before a sound is played or a source is asked for.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"

namespace flonk {

class AudioSource;
class BoardAudio;

// The sounds that a board plays for itself, its moves, its screens and its items, which the board offers as its
// own. The items have a source of their own, so that a burst of them never cuts the board's sounds short.
class BoardSounds {
public:
    Ref<AudioSource> GetSoundAudioSource() const;
    Ref<AudioSource> GetMusicAudioSource() const;

    // Sounds of the board, its moves and its screens.
    void PlaySoundItemClick() { PlaySound("itemClick"); }
    void PlaySoundItemSwap() { PlaySound("itemSwap"); }
    void PlaySoundItemTentativeMove() { PlaySound("itemTentativeMove"); }
    void PlaySoundItemRetractMove() { PlaySound("itemRetractMove"); }
    void PlaySoundItemCombine() { PlaySound("itemCombine"); }
    void PlaySoundItemCombineUltra() { PlaySound("itemCombineUltra"); }
    void PlaySoundItemNudge() { PlaySound("itemNudge"); }
    void PlaySoundItemSpawn() { PlaySound("itemSpawn"); }
    void PlaySoundVictory() { PlaySound("victory1"); }
    void PlaySoundBonusMoves() { PlaySound("bonusMoves"); }
    void PlaySoundRescue() { PlaySound("rescue"); }
    void PlaySoundGoal() { PlaySound("goal1"); }
    void PlaySoundFanfare() { PlaySound("fanfare"); }
    void PlaySoundCelebrate() { PlaySound("celebrate"); }
    void PlaySoundBuzzer() { PlaySound("buzzer"); }
    void PlaySoundChk() { PlaySound("chk"); }
    void PlaySoundKhc() { PlaySound("khc"); }
    // Shares the name of the item click, so changing that sound changes the wheel too.
    void PlaySoundWheelClick() { PlaySound("itemClick"); }
    void PlaySoundFl() { PlaySound("fl"); }
    void PlaySoundOnk() { PlaySound("onk"); }
    void PlaySoundFlonk() { PlaySound("flonk"); }
    void PlaySoundFlonkUltra() { PlaySound("flonkUltra"); }
    // Ends in one of the four methods above, from Fl to FlonkUltra, by one random draw.
    void PlaySillySound();

    // Sounds of the items, which have a source of their own.
    void PlaySoundBlobItem() { PlayItemSound("blobItem"); }
    void PlaySoundBolt();
    void PlaySoundComboBombItem(int which);
    void PlaySoundCrystalItem();
    void PlaySoundDiscItem(int which);
    void PlaySoundFactoryItem(int which);
    void PlaySoundFeatherItem() { PlayItemSound("featherItem"); }
    // 1 and 2 are the pops and 3 is the sizzle.
    void PlaySoundFirecrackerBomb(int which);
    void PlaySoundGhostBlockerItem(int which);
    void PlaySoundGlitterCollect() { PlayItemSound("glitterCollect"); }
    void PlaySoundGlitterPopper(int which);
    void PlaySoundItemAbsorb() { PlayItemSound("itemAbsorb"); }
    void PlaySoundItemCollect() { PlayItemSound("itemCollect"); }
    void PlaySoundItemCreate() { PlayItemSound("itemCreate"); }
    void PlaySoundItemOpen() { PlayItemSound("itemOpen"); }
    void PlaySoundItemThump() { PlayItemSound("itemThump"); }
    void PlaySoundMagnetItem(int which);
    void PlaySoundRankleBoxItem() { PlayItemSound("rankleBoxItem"); }
    void PlaySoundShellItem() { PlayItemSound("shellItem"); }
    void PlaySoundSlipStickBlockerItem(int which);
    void PlaySoundSneakyBlockerItem() { PlayItemSound("sneakyBlockerItem"); }
    void PlaySoundTrackCarItem() { PlayItemSound("trackCarItem"); }
    // The words are track1, track2, bell1 and bell2.
    void PlaySoundTrolleyItem(std::string_view action);
    void PlaySoundTwingotItem() { PlayItemSound("twingotItem"); }
    void PlaySoundZapBugItem(std::string_view action);
    void PlaySoundZapCarItem(std::string_view action);
    void PlaySoundZapFillGunCharge() { PlayItemSound("zfgCharge1"); }
    void PlaySoundZapGarageItem() { PlayItemSound("zapGarageItem"); }
    void PlaySoundZapGunItem() { PlayItemSound("zapGunItem"); }
    void PlaySoundZapSeqItem() { PlayItemSound("zapSeqItem"); }

protected:
    // For sounds that may share the board's source, soundAudioSource; PlayItemSound uses
    // soundAudioSource2.
    void PlaySound(const std::string& soundName);
    void PlayItemSound(const std::string& soundName);

    // Nothing in this class sets it or checks it for null, and both play methods and both getters
    // read through it.
    Ref<BoardAudio> audio;
};

} // namespace flonk
