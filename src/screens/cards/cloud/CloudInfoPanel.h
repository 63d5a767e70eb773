#pragma once

#include "screens/cards/cloud/LikeAndFlagPanel.h"

namespace flonk {

// The like and flag buttons among a level's readouts. Add it hidden: it shows itself on shared levels.
class CloudInfoPanel : public LikeAndFlagPanel {
public:
    CloudInfoPanel();

    void Init(const std::string& levelId, Ref<AudioSource> audioSource);
    void NotifyLevelFlagged() { ShowFlagsSaved(); }

private:
    void CloudLikeButtonPressed();

    std::string cloudLevelId;
    Ref<AudioSource> soundAudioSource;
};

} // namespace flonk
