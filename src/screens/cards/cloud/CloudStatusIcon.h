#pragma once

#include <vector>

#include "engine/ui/Image.h"

namespace flonk {

// The cloud that tells how things stand with the server, and that pings while an answer is awaited.
class CloudStatusIcon : public Image {
public:
    CloudStatusIcon();

    void StartWaiting() { ShowNextPing(); }
    void ShowAnswer(Sprite face);

    void OnFixedStep() override;

private:
    void ShowNextPing();

    const std::vector<Sprite> cloudPingSprites;
    double cloudAnimTime = 0; // of the next frame; 0 is stopped
    std::size_t cloudAnimSeq = 0;
};

} // namespace flonk
