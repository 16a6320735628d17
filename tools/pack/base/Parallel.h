#pragma once

#include <cstddef>
#include <functional>

namespace quarrow::pack {

/// Calls `work` with every index below `count`, on all cores. Of several failures, rethrows that of the lowest index.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}
