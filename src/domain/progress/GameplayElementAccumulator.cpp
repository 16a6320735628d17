/*
 * Sums counts kept by global and local index, and gives the number expected for a scope. Lookups
 * use find(), so an unknown index gives 0 and adds no entry.
 */
#include "domain/progress/GameplayElementAccumulator.h"

namespace quarrow::inline domain {
namespace {

int countAt(const std::map<int, int>& counts, int index) {
    const auto found = counts.find(index);
    return found == counts.end() ? 0 : found->second;
}

}

int GameplayElementAccumulator::getElemCount(int globalIdx, int localIdx) const {
    const auto scope = _elementByScope.find(globalIdx);
    return scope == _elementByScope.end() ? 0 : countAt(scope->second, localIdx);
}

int GameplayElementAccumulator::getGlobalCount(int globalIdx) const {
    int total = 0;
    if (const auto scope = _elementByScope.find(globalIdx); scope != _elementByScope.end()) {
        for (const auto& [localIdx, count] : scope->second) {
            total += count;
        }
    }
    return total;
}

int GameplayElementAccumulator::getExpectedTotalElements(int globalIdx) const {
    // With 0 expected in every scope and 6 added for this one, the result is 6.
    return _expectedInEveryScope + countAt(_totalElementExpectedByGlobalScope, globalIdx);
}

}
