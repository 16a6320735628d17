#pragma once

#include "pack/campaign/description/Campaign.h"
#include "pack/draw/Illustrations.h"

// Contact sheets for looking the campaign over.
namespace quarrow::pack {

/// Each treasure beside its puzzle, given cells in red; two maps a row, for `count` maps from `firstMap` on.
Image proofOfPictures(const Campaign& campaign, const Illustrations& illustrations, std::size_t firstMap,
                      std::size_t count);

/// Every map's path, pins and tiles.
Image proofOfLayouts(const Campaign& campaign);

}
