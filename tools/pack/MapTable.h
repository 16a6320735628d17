#pragma once

#include "pack/source/Sources.h"

namespace quarrow::pack {

/// The table `maps`, with which a landscape is drawn around the campaign's own path, pins and tiles.
Given mapTable(const std::filesystem::path& contentDirectory);

}
