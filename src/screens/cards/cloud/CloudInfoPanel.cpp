/*
 * Ties the shared like and flag buttons to the server client, which is looked up afresh at each
 * press of the like button. Only that button is handled here.
 */
#include "screens/cards/cloud/CloudInfoPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSource.h"
#include "server/WebManager.h"

namespace flonk {

CloudInfoPanel::CloudInfoPanel() : LikeAndFlagPanel({"CloudLikeButtonPressed", "sorry, web error"}) {
    likeButtonListeners.Add({this, &CloudInfoPanel::CloudLikeButtonPressed});
}

// The id and sound source are kept for every level source, but the panel turns to the level and
// shows itself only for cloud levels.
void CloudInfoPanel::Init(const std::string& levelId, Ref<AudioSource> audioSource) {
    cloudLevelId = levelId;
    soundAudioSource = std::move(audioSource);
    if (GameManager::GetLevelDataSource() != levelSources::cloud)
        return;
    SetLevel(levelId);
    // Comes after SetLevel, which disables both buttons; false waives the need to play first.
    Refresh(false);
    SetActive(true);
}

void CloudInfoPanel::CloudLikeButtonPressed() {
    const Ref<WebManager> webManager = WebManager::FindInScene();
    if (cloudLevelId.empty())
        Log("***CloudLikeButtonPressed no level id");
    else if (!webManager)
        Log("***CloudLikeButtonPressed failed to find WebManager");
    else
        ToggleLike(*webManager, soundAudioSource);
}

} // namespace flonk
