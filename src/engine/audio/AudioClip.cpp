/*
 * Loads a tab-separated index of clip paths and lengths on first use, and hands out clips as
 * pointers to its entries. The index is sorted by path, which both the binary search in Find and
 * the order of All depend on.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/data/Resources.h"

namespace flonk {

AudioClip::AudioClip(std::string_view path) : AudioClip(Find(path)) {
    if (!entry && !path.empty())
        LogError("AudioClip found no clip named {}", path);
}

AudioClip AudioClip::Find(std::string_view path) {
    AudioClip clip;
    const auto found = std::ranges::lower_bound(Index(), path, {}, &Entry::path);
    // The search gives the first path not less than the one wanted: looking for "b" among "a" and
    // "c" lands on "c", so equality must be checked.
    if (found != Index().end() && found->path == path)
        clip.entry = &*found;
    return clip;
}

std::vector<AudioClip> AudioClip::All() {
    std::vector<AudioClip> clips;
    for (const Entry& listed : Index())
        clips.emplace_back().entry = &listed;
    return clips;
}

std::string AudioClip::Path() const {
    return entry ? entry->path : "";
}

std::string AudioClip::Name() const {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    return entry ? entry->path.substr(entry->path.rfind('/') + 1) : "";
}

// Read once and kept for good, so that a handle never dangles.
const std::vector<AudioClip::Entry>& AudioClip::Index() {
    static const std::vector<Entry> index = [] {
        std::vector<Entry> entries;
        std::istringstream lines(Resources::LoadText("Audio/index.tsv").value_or(""));
        for (Entry next; std::getline(lines >> std::ws, next.path, '\t') >> next.length;)
            entries.push_back(next);
        std::ranges::sort(entries, {}, &Entry::path);
        return entries;
    }();
    return index;
}

} // namespace flonk
