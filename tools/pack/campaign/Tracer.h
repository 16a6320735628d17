#pragma once

#include "domain/puzzle/ReferenceGrid.h"
#include "pack/campaign/description/Campaign.h"
#include "pack/draw/Illustrations.h"

namespace quarrow::pack {

/// The illustration as a grid of `side` cells along its longer side, without blank outer lines. Its outline is always
/// filled; the style decides the rest.
ReferenceGrid trace(const Illustrations& illustrations, const std::string& name, int side, TraceStyle style);

}
