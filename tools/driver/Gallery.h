#pragma once

#include <string>
#include <vector>

#include "board/Cell.h"
#include "hub/levels/LevelData.h"

namespace flonk {

class Node;

// A scene with one of everything in the kit, for judging a change to its look. The driver opens it with "gallery kit".
void BuildKitGallery(Node& root);

// One board of looks, and the pieces on it that no level record makes (an event's, which the board takes from the
// running event).
struct GalleryPage {
    struct Made {
        Cell cell;
        std::string templateName;
    };

    LevelData level;
    std::vector<Made> madeHere;
};

// Every kind of piece and spot in every look that it shows at rest, page after page, each a board that is set up and
// never started. A kind is met by itself, from its registration and the looks that it lists (items/ItemLooks.h).
std::vector<GalleryPage> GalleryPages();

// Shows one of those pages; the driver opens the first with "gallery", and the others with "gallery 2" and so on.
void BuildGallery(Node& root, const GalleryPage& page);

} // namespace flonk
