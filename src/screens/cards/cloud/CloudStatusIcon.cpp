/*
 * Cycles the ping sprites on the fixed step until ShowAnswer clears the time of the next frame and
 * puts up a lasting face.
 */
#include "screens/cards/cloud/CloudStatusIcon.h"

#include "engine/scene/Time.h"

namespace flonk {
namespace {

constexpr double cloudAnimDeltaTime = 0.3;

} // namespace

CloudStatusIcon::CloudStatusIcon() : cloudPingSprites(SpriteSeries("cards/cloudPing", 3)) {}

void CloudStatusIcon::ShowNextPing() {
    // The counter is never reset; the remainder wraps it, so with three sprites 0, 1, 2, 3 shows
    // 0, 1, 2, 0.
    SetSprite(cloudPingSprites[cloudAnimSeq++ % cloudPingSprites.size()]);
    cloudAnimTime = Time::Now() + cloudAnimDeltaTime;
}

void CloudStatusIcon::ShowAnswer(Sprite face) {
    cloudAnimTime = 0;
    SetSprite(face);
}

void CloudStatusIcon::OnFixedStep() {
    if (cloudAnimTime != 0 && Time::IsReached(cloudAnimTime))
        ShowNextPing();
}

} // namespace flonk
