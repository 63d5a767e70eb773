// The sounds that are chosen by a number, a word or chance.
#include "board/BoardAudio.h"
#include "board/BoardPlayState.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "hub/GameManager.h"

namespace flonk {
namespace {

// Any number outside the series gives the fallback.
std::string Numbered(const std::string& stem, int which, int count, int fallback) {
    return stem + std::to_string(which >= 1 && which <= count ? which : fallback);
}

} // namespace

Ref<AudioSource> Board::GetSoundAudioSource() const {
    return audio->soundAudioSource;
}

Ref<AudioSource> Board::GetMusicAudioSource() const {
    return audio->musicAudioSource;
}

void Board::PlaySound(const std::string& soundName) {
    GameManager::PlaySound(soundName, audio->soundAudioSource);
}

void Board::PlayItemSound(const std::string& soundName) {
    GameManager::PlaySound(soundName, audio->soundAudioSource2);
}

void Board::PlaySoundItemZap() {
    PlaySound(std::exchange(state->zaps.nextZapSoundIsSwap, false) ? "itemSwap" : "itemZap");
}

void Board::PlaySillySound() {
    const int draw = Random::Int(1, 30);
    if (draw == 15)
        PlaySoundFlonkUltra();
    else if (draw < 10)
        PlaySoundFl();
    else if (draw < 20)
        PlaySoundOnk();
    else
        PlaySoundFlonk();
}

void Board::PlaySoundBolt() {
    PlayItemSound("ppBolt" + std::to_string(Random::Int(1, 4)));
}

void Board::PlaySoundComboBombItem(int which) {
    PlayItemSound(Numbered("comboBombItem", which, 4, 4));
}

void Board::PlaySoundCrystalItem() {
    PlayItemSound("crystalItem" + std::to_string(Random::Int(1, 4)));
}

void Board::PlaySoundDiscItem(int which) {
    PlayItemSound(Numbered("discItem", which, 3, 3));
}

void Board::PlaySoundFactoryItem(int which) {
    PlayItemSound(Numbered("factoryItem", which, 3, 3));
}

void Board::PlaySoundFirecrackerBomb(int which) {
    PlayItemSound(which == 3 ? "firecrackerBombSizzle" : Numbered("firecrackerBombPop", which, 2, 1));
}

void Board::PlaySoundGhostBlockerItem(int which) {
    PlayItemSound(Numbered("ghostBlockerItem", which, 3, 3));
}

void Board::PlaySoundGlitterPopper(int which) {
    PlayItemSound(Numbered("glitterPopper", which, 2, 1));
}

void Board::PlaySoundMagnetItem(int which) {
    PlayItemSound(Numbered("magnetItem", which, 2, 1));
}

void Board::PlaySoundSlipStickBlockerItem(int which) {
    PlayItemSound(Numbered("slipStickBlockerState", which, 2, 1));
}

void Board::PlaySoundTrolleyItem(std::string_view action) {
    if (action == "track2")
        PlaySound("trolleyItemTrack2");
    else
        PlayItemSound(action == "track1"  ? "trolleyItemTrack1"
                      : action == "bell2" ? "trolleyItemBell2"
                                          : "trolleyItemBell1");
}

void Board::PlaySoundZapBugItem(std::string_view action) {
    PlayItemSound(action == "rest" ? "zapBugItemRest" : "zapBugItemFly");
}

void Board::PlaySoundZapCarItem(std::string_view action) {
    PlayItemSound(action == "turn" ? "zapCarItemTurn" : action == "honk" ? "zapCarItemHonk" : "zapCarItemBudn");
}

} // namespace flonk
