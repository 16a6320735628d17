#pragma once

#include "lumo/errors/Error.h"
#include "platform/files/Bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace quarrow::inline tests {

/// Makes damaged copies of a file, the way disks, downloads and editors damage them: flipped bits, bytes set to the
/// values that sizes and counts go wrong on, cuts, repeated and missing runs. Seeded, so a failure can be replayed.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : _random(seed) {}

    Bytes damage(const Bytes& original) {
        Bytes file = original;
        const int edits = 1 + below(4);
        for (int edit = 0; edit < edits; ++edit) {
            apply(file);
        }
        return file;
    }

    std::size_t below(std::size_t bound) {
        return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(_random);
    }

private:
    void apply(Bytes& file) {
        if (file.empty()) {
            file.push_back(static_cast<std::uint8_t>(below(256)));
            return;
        }
        static constexpr std::array<std::uint8_t, 6> EDGES{0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
        switch (below(6)) {
        case 0:
            file[below(file.size())] ^= static_cast<std::uint8_t>(1U << below(8));
            break;
        case 1:
            file[below(file.size())] = EDGES[below(EDGES.size())];
            break;
        case 2:
            file.resize(below(file.size()));
            break;
        case 3: {
            const std::size_t from = below(file.size());
            const std::size_t length = std::min<std::size_t>(1 + below(64), file.size() - from);
            file.insert(file.begin() + static_cast<std::ptrdiff_t>(below(file.size())), file.begin() + from,
                        file.begin() + static_cast<std::ptrdiff_t>(from + length));
            break;
        }
        case 4: {
            const std::size_t from = below(file.size());
            const std::size_t length = std::min<std::size_t>(1 + below(64), file.size() - from);
            file.erase(file.begin() + static_cast<std::ptrdiff_t>(from),
                       file.begin() + static_cast<std::ptrdiff_t>(from + length));
            break;
        }
        default: {
            // A four-byte size or count set to something absurd.
            const std::size_t at = below(file.size());
            const std::uint32_t value = below(2) ? 0xFFFFFFFFU : static_cast<std::uint32_t>(_random());
            for (std::size_t byte = 0; byte < 4 && at + byte < file.size(); ++byte) {
                file[at + byte] = static_cast<std::uint8_t>(value >> (8 * byte));
            }
        }
        }
    }

    std::mt19937 _random;
};

/// Hands the reader damaged copies of a file, one a round: it must read each or throw an error that its callers
/// handle (a FormatError or a text's parse error, both runtime errors, or an Error that the player is shown). Anything
/// else, a fatal failure or a sanitizer's report ends the test at that round. `afterEach` runs after every round.
template <class Read, class After>
void surviveDamage(const std::string& name, const Bytes& original, int rounds, Read read, After afterEach) {
    Mutator mutator(0x5EED + static_cast<std::uint32_t>(original.size()));
    for (int round = 0; round < rounds; ++round) {
        const Bytes damaged = mutator.damage(original);
        try {
            read(damaged);
        } catch (const std::runtime_error&) {
        } catch (const Error&) {
        }
        afterEach();
        ASSERT_FALSE(testing::Test::HasFatalFailure()) << name << ", round " << round;
    }
}

/// How many damaged copies a test makes of each file: a few hundred by default, or QUARROW_FUZZ_ROUNDS.
inline int fuzzRounds(int usual) {
    const char* rounds = std::getenv("QUARROW_FUZZ_ROUNDS");
    return rounds == nullptr ? usual : std::max(1, std::atoi(rounds));
}

}
