#pragma once

#include "engine/scene/Listeners.h"
#include "engine/ui/Widget.h"

namespace flonk {

class AudioSource;
class CloudActionButton;
class WebManager;

// The like and flag buttons of a shared level. A like is stored at the press and taken back if it does not reach the
// server. A reply that comes after the panel has moved on to another level changes only its own level's record.
class LikeAndFlagPanel : public Widget {
public:
    // The log knows a like by this name, and the player reads this text when one fails.
    struct Wording {
        std::string logName;
        std::string errorText;
    };

    explicit LikeAndFlagPanel(Wording wording);

    // Turns to a level, with both buttons disabled until Refresh.
    void SetLevel(const std::string& newLevelId);

    // Shows the player's record, and enables the buttons unless something stands in the way.
    void Refresh(bool mustPlayFirst);

    // The callback takes the new like, once the server has confirmed it.
    void ToggleLike(WebManager& webManager, const Ref<AudioSource>& soundAudioSource, Callback<bool> confirmed = {});

    // After flags were sent. Both leave the flag button disabled.
    void ShowFlagsSaved();
    void ShowFlagsFailed();

    bool IsLiked() const { return prevLike; }

    ListenerList<> likeButtonListeners;
    ListenerList<> flagButtonListeners;

private:
    void TakeLikeBack(const std::string& likedId, bool like);
    void ShowRecord();
    void ShowLike(bool like);
    void ShowFlags();
    std::string FindObstacle(bool mustPlayFirst) const;

    const Wording wording;
    Ref<CloudActionButton> likeAction;
    Ref<CloudActionButton> flagAction;
    std::string levelId;
    bool prevLike = false;
};

} // namespace flonk
