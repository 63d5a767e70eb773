#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace flonk {

class AudioClip;

// Collects the name ("itemZap") of every one-shot sound played while it exists, for tests and the driver.
class SoundCapture {
public:
    SoundCapture();
    ~SoundCapture();
    SoundCapture(const SoundCapture&) = delete;
    SoundCapture& operator=(const SoundCapture&) = delete;

    const std::vector<std::string>& Names() const { return names; }
    std::vector<std::string> Take() { return std::exchange(names, {}); }
    int Count(std::string_view name) const;

private:
    friend class AudioSource;
    static void Record(const AudioClip& sound);

    std::vector<std::string> names;
};

} // namespace flonk
