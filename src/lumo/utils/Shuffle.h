#pragma once

#include "lumo/utils/Random.h"
#include "platform/core/RandomSource.h"

#include <iterator>
#include <utility>

namespace quarrow::inline lumo {

/// Shuffles in place. It always draws as many numbers as there are entries, so a shared generator stays in step.
class Shuffle {
public:
    template <class List>
    static void shuffle(List& list, Random& generator) {
        shuffleBy(list, [&] { return generator.random(); });
    }

    template <class List>
    static void shuffle(List& list) {
        shuffleBy(list, randomUnit);
    }

private:
    template <class List, class Draw>
    static void shuffleBy(List& list, Draw draw) {
        for (std::size_t remaining = std::size(list); remaining > 0; --remaining) {
            const auto picked = static_cast<std::size_t>(draw() * static_cast<double>(remaining));
            std::ranges::swap(list[remaining - 1], list[picked]);
        }
    }
};

}
