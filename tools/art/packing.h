#pragma once

#include <vector>

namespace art {

/// Where one sprite landed: its own pixels' rectangle on a page, without padding or extrusion.
struct Placement {
    int page = 0;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct PackSettings {
    int pageSize = 2048;
    int padding = 2;  // empty pixels between the extruded edges of neighbours
    int extrude = 1;  // edge pixels repeated around each sprite so linear filtering never reads a neighbour
};

struct PackResult {
    std::vector<Placement> placements;  // in the order of the sizes given
    std::vector<int> pageWidths;
    std::vector<int> pageHeights;
};

/// Packs sprites of the given sizes onto as few square pages as it can. Every size must fit on one
/// page with its border; a size that cannot is reported by an exception naming its index.
PackResult packSprites(const std::vector<std::pair<int, int>>& sizes, const PackSettings& settings);

/// Packs each group's sprites onto pages of their own, group 0 first: no page holds sprites of two
/// groups. `groups[i]` is the group of sprite i; the placements stay in the order of the sizes.
PackResult packSpritesByGroup(const std::vector<std::pair<int, int>>& sizes, const std::vector<int>& groups,
                              const PackSettings& settings);

}  // namespace art
