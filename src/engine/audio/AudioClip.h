#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace flonk {

// A cheap handle to a baked sound or song, by its path among the assets: AudioClip("Audio/Sounds/toybox/chk").
// Making one loads nothing. An unknown path is a logged error, and the empty path is no clip.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string_view path);

    // For callers that report a missing clip in their own words: no clip, and nothing logged.
    static AudioClip Find(std::string_view path);

    // Every clip, in the order of their paths.
    static std::vector<AudioClip> All();

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const AudioClip&) const = default;

    // The name is the last part of the path. Both are empty for no clip.
    std::string Path() const;
    std::string Name() const;

    // In seconds.
    float Length() const { return entry ? entry->length : 0; }

private:
    struct Entry {
        std::string path;
        float length = 0;
    };

    static const std::vector<Entry>& Index();

    const Entry* entry = nullptr;
};

} // namespace flonk
