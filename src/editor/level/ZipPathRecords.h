#pragma once

#include <utility>

#include "items/vehicles/Track.h"

namespace flonk {

// A level lists its zip paths one after the other. Records after the last end marker belong to no path.
inline std::vector<Track> SplitZipPaths(const std::vector<ShifterSpec>& shifterSpecs) {
    std::vector<Track> paths;
    Track path;
    for (const ShifterSpec& spec : shifterSpecs) {
        path.push_back(spec);
        if (spec.extra == "endOfLine" || spec.extra == "linkToNext")
            paths.push_back(std::exchange(path, {}));
    }
    return paths;
}

} // namespace flonk
