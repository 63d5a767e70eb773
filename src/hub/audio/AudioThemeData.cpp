/*
 * Maps sound names to audio clip paths for one audio theme. A single table of names drives it:
 * Fields walks the table to show a visitor the theme's name and one path for each sound, and
 * SoundNames lends the table to callers that go through all sounds. GetAudioClip turns a name into
 * a clip by way of those paths. The paths must therefore be filled in, as by a visitor that reads
 * a theme, before a lookup can give a useful clip.
 */
#include "hub/audio/AudioThemeData.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/data/Json.h"

namespace flonk {

namespace {

// Each name serves twice: as the key in clipPaths that GetAudioClip looks up, and as the base of
// the field name in the theme data. Renaming one therefore affects both the callers that ask for
// it and the stored themes, and a sound left out here is neither visited by Fields nor listed by
// SoundNames. Fields are visited in this order.
constexpr std::string_view soundNames[] = {"flonk",
                                           "fl",
                                           "onk",
                                           "flonkUltra",
                                           "itemClick",
                                           "itemNudge",
                                           "itemSwap",
                                           "itemCombine",
                                           "itemCombineUltra",
                                           "itemZap",
                                           "itemTentativeMove",
                                           "itemRetractMove",
                                           "itemThump",
                                           "itemCollect",
                                           "itemOpen",
                                           "itemAbsorb",
                                           "itemCreate",
                                           "itemSpawn",
                                           "blobItem",
                                           "comboBombItem1",
                                           "comboBombItem2",
                                           "comboBombItem3",
                                           "comboBombItem4",
                                           "crystalItem1",
                                           "crystalItem2",
                                           "crystalItem3",
                                           "discItem1",
                                           "discItem2",
                                           "discItem3",
                                           "factoryItem1",
                                           "factoryItem2",
                                           "factoryItem3",
                                           "featherItem",
                                           "firecrackerBombPop1",
                                           "firecrackerBombPop2",
                                           "firecrackerBombSizzle",
                                           "ghostBlockerItem1",
                                           "ghostBlockerItem2",
                                           "ghostBlockerItem3",
                                           "glitterCollect",
                                           "glitterPopper1",
                                           "glitterPopper2",
                                           "magnetItem1",
                                           "magnetItem2",
                                           "rankleBoxItem",
                                           "shellItem",
                                           "slipStickBlockerState1",
                                           "slipStickBlockerState2",
                                           "sneakyBlockerItem",
                                           "trackCarItem",
                                           "trolleyItemBell1",
                                           "trolleyItemBell2",
                                           "trolleyItemTrack1",
                                           "trolleyItemTrack2",
                                           "twingotItem",
                                           "zapBugItemFly",
                                           "zapBugItemRest",
                                           "zapCarItemBudn",
                                           "zapCarItemHonk",
                                           "zapCarItemTurn",
                                           "zapGarageItem",
                                           "zapGunItem",
                                           "zapSeqItem",
                                           "fanfare",
                                           "fireworks",
                                           "celebrate",
                                           "buzzer",
                                           "chk",
                                           "khc",
                                           "goal1",
                                           "victory1",
                                           "defeat1",
                                           "rescue",
                                           "bonusMoves",
                                           "mg1ZapperShot",
                                           "mg1EnemyGrab",
                                           "mg1EnemyHit1",
                                           "mg1EnemyHit2",
                                           "tpInputChange",
                                           "tpSpin",
                                           "tpReward",
                                           "ppBolt1",
                                           "ppBolt2",
                                           "ppBolt3",
                                           "eventGoal1",
                                           "eventGoal2",
                                           "eventGoal3",
                                           "eventGoal4",
                                           "eventGoal5",
                                           "eventGoal6",
                                           "zfgCharge1"};

// Adds "Sound" to the name, so "itemClick" becomes "itemClickSound". Two fields break the rule
// with an extra "Item" before "State": "slipStickBlockerState1" becomes
// "slipStickBlockerItemState1Sound", not "slipStickBlockerState1Sound". The key in clipPaths stays
// the plain sound name even for these.
std::string FieldName(std::string_view soundName) {
    if (soundName == "slipStickBlockerState1")
        return "slipStickBlockerItemState1Sound";
    if (soundName == "slipStickBlockerState2")
        return "slipStickBlockerItemState2Sound";
    // The copy into a string is needed because a string_view can't be joined to a literal with +.
    return std::string(soundName) + "Sound";
}

} // namespace

// The span points into a constant table that lasts as long as the program, so callers may keep it.
std::span<const std::string_view> AudioThemeData::SoundNames() {
    return soundNames;
}

// Looks up with find, as operator[] would add an entry for an unknown name and can't be used in a
// const method. An unknown name is logged and gives a default AudioClip instead of an error. A
// name that is present with an empty path doesn't count as unknown and gives a clip made from that
// path.
AudioClip AudioThemeData::GetAudioClip(const std::string& clipName) const {
    const auto found = clipPaths.find(clipName);
    if (found != clipPaths.end())
        return AudioClip(found->second);
    Log("AudioThemeData.GetAudioClip unsupported clipName {}", clipName);
    return {};
}

// Using operator[] makes an entry for a sound that has none yet, so after a full pass GetAudioClip
// finds every name in the table, even where the visitor left the path empty.
void AudioThemeData::Fields(FieldVisitor& field) {
    field("audioThemeName", audioThemeName);
    for (const std::string_view soundName : soundNames)
        field(FieldName(soundName), clipPaths[soundName]);
}

} // namespace flonk
