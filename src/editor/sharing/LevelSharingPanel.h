#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

class AudioSource;
class CloudActionButton;
class CloudStatsPanel;
class Label;
class LevelButton;
class WebManager;
struct LevelData;
enum class SharedLevelAction;

// Publishes one of the player's own levels, sends its changes and withdraws it, each at most once in half an hour.
// A press changes the local record at once; any reply but success puts it back, also after the card has gone.
class LevelSharingPanel : public Widget {
public:
    // The three buttons go into a row of the card's.
    explicit LevelSharingPanel(Widget& buttonRow);

    void Init(std::shared_ptr<const LevelData> levelData, unsigned tryCount, unsigned victoryCount,
              Ref<LevelButton> levelButton, Ref<AudioSource> soundAudioSource);
    bool IsLevelShared() const { return isLevelShared; }

    // Told when the server has taken the level on show.
    VoidDelegate sharedCallback;

private:
    void RefreshPlayerStatus(const std::string& error);
    void ShowCloudStatus(const char* picture, const std::string& english);
    void ShareButtonPressed();
    void SyncButtonPressed();
    void UnshareButtonPressed();
    void BeginChange(SharedLevelAction action, Ref<CloudActionButton> button, VoidDelegate onSuccess);

    Ref<CloudStatsPanel> statsPanel;
    Ref<Label> cloudStatusText;
    Ref<CloudActionButton> shareButton;
    Ref<CloudActionButton> unshareButton;
    Ref<CloudActionButton> syncButton;

    std::shared_ptr<const LevelData> levelData;
    Ref<LevelButton> levelButton;
    Ref<AudioSource> soundAudioSource;
    Ref<WebManager> webManager;
    bool isLevelShared = false; // when the card was opened
};

} // namespace flonk
