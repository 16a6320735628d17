#pragma once

#include <map>

namespace quarrow::inline domain {

/// Counts stars or treasures. The global index is a map id or a page index, the local one a step or spot index.
class GameplayElementAccumulator {
public:
    GameplayElementAccumulator() = default;
    /// For scopes that are all alike, however many there come to be.
    explicit GameplayElementAccumulator(int expectedInEveryScope) : _expectedInEveryScope(expectedInEveryScope) {}

    [[nodiscard]] int getElemCount(int globalIdx, int localIdx) const;
    [[nodiscard]] int getGlobalCount(int globalIdx) const;
    [[nodiscard]] int getExpectedTotalElements(int globalIdx) const;
    [[nodiscard]] bool getReachedMaxElementCount(int globalIdx) const {
        return getGlobalCount(globalIdx) == getExpectedTotalElements(globalIdx);
    }

    void setElemCount(int amount, int globalIdx, int localIdx) { _elementByScope[globalIdx][localIdx] = amount; }
    void incElemCount(int globalIdx, int localIdx) { ++_elementByScope[globalIdx][localIdx]; }
    void AddExpectedTotalElements(int amount, int globalIdx) {
        _totalElementExpectedByGlobalScope[globalIdx] += amount;
    }

private:
    std::map<int, std::map<int, int>> _elementByScope;
    std::map<int, int> _totalElementExpectedByGlobalScope;
    int _expectedInEveryScope = 0;
};

using IRGameplayElementAccumulator = const GameplayElementAccumulator;

}
