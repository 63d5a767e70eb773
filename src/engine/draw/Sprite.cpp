/*
 * Reads the index of the baked art once into a sorted catalogue, and makes sprites that point at
 * its entries. A name is split into a path and a resolution factor, and a factor the picture lacks
 * gives no sprite. The catalogue is never changed after it is read, so the pointers inside sprites
 * stay good.
 */
#include "engine/draw/Sprite.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/BuildInfo.h"
#include "engine/base/Log.h"

namespace flonk {
namespace {

// The factor of the first suffix, and so the offset between factors and places in the list: "_2x",
// at index 3, is factor 1.
constexpr int lowestFactor = -2;
constexpr std::array<std::string_view, 5> suffixes{"_qx", "_hx", "_1x", "_2x", "_4x"};

using Catalogue = std::map<std::string, Picture, std::less<>>;

// A line whose numbers do not all parse is skipped, and a path listed twice keeps its last line.
// If the index cannot be opened, the catalogue is empty and no name is found.
Catalogue ReadCatalogue() {
    Catalogue catalogue;
    std::ifstream index(BuildInfo::AssetFolder() + "/art/index.tsv");
    for (std::string line; std::getline(index, line);) {
        std::istringstream fields(line);
        Picture picture;
        std::getline(fields, picture.path, '\t');
        if (fields >> picture.size.x >> picture.size.y >> picture.minFactor >> picture.maxFactor >> picture.pivot.x >>
            picture.pivot.y >> picture.border)
            catalogue[picture.path] = picture;
    }
    return catalogue;
}

// The art never changes while the program runs, so a sprite is good for the whole process.
const Catalogue& Pictures() {
    static const Catalogue catalogue = ReadCatalogue();
    return catalogue;
}

} // namespace

// A known picture asked for at a resolution it lacks is logged too, since AtFactor then gives no
// sprite.
Sprite::Sprite(std::string_view name) : Sprite(Find(name)) {
    if (!picture && !name.empty())
        LogError("***Sprite not found: {}", name);
}

Sprite Sprite::Find(std::string_view name) {
    int factor = 0;
    const auto suffix = std::ranges::find_if(suffixes, [&](std::string_view end) { return name.ends_with(end); });
    if (suffix != suffixes.end()) {
        factor = lowestFactor + static_cast<int>(suffix - suffixes.begin());
        name.remove_suffix(suffix->size());
    }
    const auto found = Pictures().find(name);
    return found == Pictures().end() ? Sprite() : Sprite(&found->second, 0).AtFactor(factor);
}

bool Sprite::Exists(std::string_view name) {
    return static_cast<bool>(Find(name));
}

std::vector<Sprite> Sprite::All() {
    std::vector<Sprite> all;
    for (const auto& [path, picture] : Pictures())
        for (int factor = picture.minFactor; factor <= picture.maxFactor; ++factor)
            all.push_back({&picture, factor});
    return all;
}

std::string Sprite::Name() const {
    return picture ? picture->path + std::string(suffixes[factor - lowestFactor]) : "";
}

std::string Sprite::File() const {
    return fmt::format("{}/art/{}.png", BuildInfo::AssetFolder(), Name());
}

Sprite Sprite::AtFactor(int wanted) const {
    return picture && wanted >= picture->minFactor && wanted <= picture->maxFactor ? Sprite(picture, wanted) : Sprite();
}

Sprite Sprite::ForStretch(float drawnPixelsPerPixel) const {
    // Enlarged any further a picture looks soft; reduced any further it shimmers.
    constexpr float mostEnlarged = 1.1f, mostReduced = 0.5f;
    const float stretch = std::ldexp(drawnPixelsPerPixel, -factor);
    if (!picture || (stretch <= mostEnlarged && stretch >= mostReduced))
        return *this;
    // The lowest factor that does not enlarge beyond the limit. At 3 screen pixels per factor 0
    // pixel, log2(3 / 1.1) is 1.45, so factor 2 is taken and the stretch becomes 0.75. Clamping
    // before the cast also handles a scale of 0, whose logarithm is minus infinity.
    const float best = std::ceil(std::log2(drawnPixelsPerPixel / mostEnlarged));
    return AtFactor(static_cast<int>(std::clamp<float>(best, picture->minFactor, picture->maxFactor)));
}

std::vector<Sprite> Sprite::Family() const {
    if (!picture)
        return {};
    const std::string_view path = picture->path;
    // Without any slash, npos + 1 wraps to 0 and the second search finds nothing either.
    const std::size_t second = path.find('/', path.find('/') + 1);
    const bool ownFolder = second != std::string_view::npos;
    const std::size_t slash = path.rfind('/');
    const std::string_view folder =
        ownFolder ? path.substr(0, second + 1) : path.substr(0, slash == std::string_view::npos ? 0 : slash + 1);
    const auto stem = [](std::string_view name) { return name.substr(0, name.find_last_not_of("0123456789") + 1); };

    std::vector<Sprite> family;
    const Catalogue& catalogue = Pictures();
    // The catalogue is sorted by path, so those that share the folder lie side by side and the
    // walk can stop at the first that does not.
    for (auto at = catalogue.lower_bound(folder); at != catalogue.end() && at->first.starts_with(folder); ++at) {
        const std::string_view name = std::string_view(at->first).substr(folder.size());
        if (!ownFolder && (name.find('/') != std::string_view::npos || stem(name) != stem(path.substr(folder.size()))))
            continue;
        const Picture& member = at->second;
        // Clamped rather than passed to AtFactor, so a member without this resolution joins at its
        // nearest one.
        family.push_back({&member, std::clamp(factor, member.minFactor, member.maxFactor)});
    }
    return family;
}

// An unknown name leaves an empty sprite in its place, so index i still belongs to number i.
std::vector<Sprite> SpriteSeries(std::string_view prefix, int count) {
    std::vector<Sprite> series;
    for (int i = 0; i < count; ++i)
        series.emplace_back(fmt::format("{}{}", prefix, i));
    return series;
}

std::vector<Sprite> Sprite::Under(const std::vector<std::string_view>& prefixes) {
    std::vector<Sprite> sprites;
    for (const auto& [path, picture] : Pictures())
        if (std::ranges::any_of(prefixes, [&](std::string_view prefix) { return path.starts_with(prefix); }))
            sprites.push_back(Sprite(&picture, 0).AtFactor(std::clamp(0, picture.minFactor, picture.maxFactor)));
    return sprites;
}

} // namespace flonk
