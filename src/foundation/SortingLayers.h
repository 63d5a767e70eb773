#pragma once

#include "engine/draw/Drawable.h"

// The game's sorting layers, from the back to the front. Canvases lie at uiLayer unless they say otherwise.
namespace flonk::layers {

inline constexpr SortingLayer background{"Background", -100};
inline constexpr SortingLayer boardPanel{"BoardPanel", -50};
inline constexpr SortingLayer spots{"Spots", 10};
inline constexpr SortingLayer shifters{"Shifters", 20};
inline constexpr SortingLayer items{"Items", 40};
inline constexpr SortingLayer itemOverlays{"ItemOverlays", 50};
inline constexpr SortingLayer zapCombineItems{"ZapCombineItems", 60};
inline constexpr SortingLayer zapCombineItemOverlays{"ZapCombineItemOverlays", 70};
inline constexpr SortingLayer spotOverlays{"SpotOverlays", 80};
inline constexpr SortingLayer emitters{"Emitters", 90};
inline constexpr SortingLayer pellets{"Pellets", 100};
inline constexpr SortingLayer effects{"Effects", 110};
inline constexpr SortingLayer uiOverlays{"UIOverlays", uiLayer.depth + 100};

} // namespace flonk::layers
