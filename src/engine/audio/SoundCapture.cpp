/*
 * Keeps the living captures in one shared list, so that Record can add a sound's name to each; the
 * constructor and destructor maintain that list.
 */
#include "engine/audio/SoundCapture.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace flonk {

namespace {
std::vector<SoundCapture*> captures;
}

SoundCapture::SoundCapture() {
    captures.push_back(this);
}

SoundCapture::~SoundCapture() {
    std::erase(captures, this);
}

int SoundCapture::Count(std::string_view name) const {
    return static_cast<int>(std::ranges::count(names, name));
}

void SoundCapture::Record(const AudioClip& sound) {
    for (SoundCapture* capture : captures)
        capture->names.push_back(sound.Name());
}

} // namespace flonk
