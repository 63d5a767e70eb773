// The sounds that are chosen by a number, a word or chance.
#include "board/BoardSounds.h"

#include "board/BoardAudio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "hub/GameManager.h"

namespace flonk {
namespace {

// Any number outside the series gives the fallback.
std::string Numbered(const std::string& stem, int which, int count, int fallback) {
    // The series runs from 1 to count, both included: with a count of 4 and a fallback of 4, 2
    // gives stem2, while 0 and 7 give stem4.
    return stem + std::to_string(which >= 1 && which <= count ? which : fallback);
}

} // namespace

Ref<AudioSource> BoardSounds::GetSoundAudioSource() const {
    return audio->soundAudioSource;
}

Ref<AudioSource> BoardSounds::GetMusicAudioSource() const {
    return audio->musicAudioSource;
}

void BoardSounds::PlaySound(const std::string& soundName) {
    GameManager::PlaySound(soundName, audio->soundAudioSource);
}

void BoardSounds::PlayItemSound(const std::string& soundName) {
    GameManager::PlaySound(soundName, audio->soundAudioSource2);
}

void BoardSounds::PlaySillySound() {
    const int draw = Random::Int(1, 30);
    // 15 has to be tested first, or the range below 20 would take it. So 1 to 9 give Fl, 10 to 14
    // and 16 to 19 give Onk, and 20 and above give Flonk.
    if (draw == 15)
        PlaySoundFlonkUltra();
    else if (draw < 10)
        PlaySoundFl();
    else if (draw < 20)
        PlaySoundOnk();
    else
        PlaySoundFlonk();
}

void BoardSounds::PlaySoundBolt() {
    PlayItemSound("ppBolt" + std::to_string(Random::Int(1, 4)));
}

void BoardSounds::PlaySoundComboBombItem(int which) {
    PlayItemSound(Numbered("comboBombItem", which, 4, 4));
}

void BoardSounds::PlaySoundCrystalItem() {
    PlayItemSound("crystalItem" + std::to_string(Random::Int(1, 4)));
}

void BoardSounds::PlaySoundDiscItem(int which) {
    PlayItemSound(Numbered("discItem", which, 3, 3));
}

void BoardSounds::PlaySoundFactoryItem(int which) {
    PlayItemSound(Numbered("factoryItem", which, 3, 3));
}

// 3 is taken out before the numbered pops, which have only 1 and 2. Any other number, such as 0 or
// 4, falls back to firecrackerBombPop1.
void BoardSounds::PlaySoundFirecrackerBomb(int which) {
    PlayItemSound(which == 3 ? "firecrackerBombSizzle" : Numbered("firecrackerBombPop", which, 2, 1));
}

void BoardSounds::PlaySoundGhostBlockerItem(int which) {
    PlayItemSound(Numbered("ghostBlockerItem", which, 3, 3));
}

void BoardSounds::PlaySoundGlitterPopper(int which) {
    PlayItemSound(Numbered("glitterPopper", which, 2, 1));
}

void BoardSounds::PlaySoundMagnetItem(int which) {
    PlayItemSound(Numbered("magnetItem", which, 2, 1));
}

void BoardSounds::PlaySoundSlipStickBlockerItem(int which) {
    PlayItemSound(Numbered("slipStickBlockerState", which, 2, 1));
}

// Only track2 goes to the board's source; the other three go to the items' source, so track1 and
// track2 are started on different sources. An unknown word gives bell1.
void BoardSounds::PlaySoundTrolleyItem(std::string_view action) {
    if (action == "track2")
        PlaySound("trolleyItemTrack2");
    else
        PlayItemSound(action == "track1"  ? "trolleyItemTrack1"
                      : action == "bell2" ? "trolleyItemBell2"
                                          : "trolleyItemBell1");
}

// Any word but rest gives the flying sound.
void BoardSounds::PlaySoundZapBugItem(std::string_view action) {
    PlayItemSound(action == "rest" ? "zapBugItemRest" : "zapBugItemFly");
}

// Any word but turn and honk, including an empty one, gives zapCarItemBudn.
void BoardSounds::PlaySoundZapCarItem(std::string_view action) {
    PlayItemSound(action == "turn" ? "zapCarItemTurn" : action == "honk" ? "zapCarItemHonk" : "zapCarItemBudn");
}

} // namespace flonk
