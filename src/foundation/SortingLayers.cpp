#include "foundation/SortingLayers.h"
