#include "platform/render/Damage.h"

#include "platform/render/DrawList.h"

#include <algorithm>

namespace quarrow::inline platform {
namespace {

/// Past this share of the frame the rectangles are drawn as one, the whole frame.
constexpr double MOST_OF_THE_FRAME = 0.6;
/// Two drawings further apart than this many insertions and removals are taken as wholly different in their middle.
constexpr std::ptrdiff_t MOST_EDITS = 256;

/// Whether two rectangles are better drawn as one: they overlap, or lie side by side as the two halves of one.
bool join(const PixelRect& one, const PixelRect& other) {
    return !one.intersection(other).isEmpty() || one.united(other).area() == one.area() + other.area();
}

/// How far along the first drawing each path of a round of Myers' difference reaches, by diagonal: the quads taken
/// from the first drawing less those taken from the second.
class Reach {
public:
    explicit Reach(std::ptrdiff_t rounds) : _furthest(std::size_t(2 * rounds + 3), 0), _centre(rounds + 1) {}

    std::ptrdiff_t& on(std::ptrdiff_t diagonal) { return _furthest[std::size_t(diagonal + _centre)]; }
    std::ptrdiff_t on(std::ptrdiff_t diagonal) const { return _furthest[std::size_t(diagonal + _centre)]; }

    /// Whether the path of this round on the diagonal comes from the one above it, taking a quad of the second drawing.
    bool comesDown(std::ptrdiff_t diagonal, std::ptrdiff_t round) const {
        return diagonal == -round || (diagonal != round && on(diagonal - 1) < on(diagonal + 1));
    }

private:
    std::vector<std::ptrdiff_t> _furthest;
    std::ptrdiff_t _centre;
};

/// Marks the quads of each side that are not in a longest common subsequence of the two (Myers' difference). False
/// when the two differ in more than MOST_EDITS places.
bool markEdits(std::span<const QuadTrace> before, std::span<const QuadTrace> after, std::vector<bool>& beforeEdited,
               std::vector<bool>& afterEdited) {
    const auto n = std::ptrdiff_t(before.size());
    const auto m = std::ptrdiff_t(after.size());
    const std::ptrdiff_t most = std::min(MOST_EDITS, n + m);
    Reach reach(most);
    // The reach at the end of each round, for the walk back.
    std::vector<Reach> rounds;
    for (std::ptrdiff_t round = 0; round <= most; ++round) {
        for (std::ptrdiff_t diagonal = -round; diagonal <= round; diagonal += 2) {
            std::ptrdiff_t x = reach.comesDown(diagonal, round) ? reach.on(diagonal + 1) : reach.on(diagonal - 1) + 1;
            while (x < n && x - diagonal < m &&
                   before[std::size_t(x)].fingerprint == after[std::size_t(x - diagonal)].fingerprint) {
                ++x;
            }
            reach.on(diagonal) = x;
            if (x != n || x - diagonal != m) {
                continue;
            }
            // Walk back through the rounds, marking the one quad that each took off the diagonals.
            for (std::ptrdiff_t back = round; back > 0; --back) {
                const Reach& previous = rounds[std::size_t(back - 1)];
                const bool cameDown = previous.comesDown(diagonal, back);
                const std::ptrdiff_t from = cameDown ? diagonal + 1 : diagonal - 1;
                const std::ptrdiff_t start = previous.on(from);
                (cameDown ? afterEdited[std::size_t(start - from)] : beforeEdited[std::size_t(start)]) = true;
                diagonal = from;
            }
            return true;
        }
        rounds.push_back(reach);
    }
    return false;
}

}

Damage Damage::whole(const PixelRect& frame) {
    Damage damage(frame);
    damage.add(frame);
    return damage;
}

void Damage::add(const PixelRect& rect) {
    const PixelRect inside = rect.intersection(_frame);
    if (inside.isEmpty() || isWhole()) {
        return;
    }
    absorb(inside);
    while (_rectangles.size() > _mostRectangles) {
        mergeCheapestPair();
    }
    if (double(area()) > MOST_OF_THE_FRAME * double(_frame.area())) {
        _rectangles.assign(1, _frame);
    }
}

void Damage::add(const Damage& other) {
    for (const PixelRect& rect : other._rectangles) {
        add(rect);
    }
}

std::int64_t Damage::area() const {
    std::int64_t total = 0;
    for (const PixelRect& rect : _rectangles) {
        total += rect.area();
    }
    return total;
}

void Damage::absorb(PixelRect rect) {
    const auto joining = [&] {
        return std::ranges::find_if(_rectangles, [&](const auto& one) { return join(one, rect); });
    };
    for (auto other = joining(); other != _rectangles.end(); other = joining()) {
        rect = rect.united(*other);
        _rectangles.erase(other);
    }
    _rectangles.push_back(rect);
}

void Damage::mergeCheapestPair() {
    std::size_t first = 0;
    std::size_t second = 1;
    std::int64_t cheapest = -1;
    for (std::size_t one = 0; one < _rectangles.size(); ++one) {
        for (std::size_t other = one + 1; other < _rectangles.size(); ++other) {
            const std::int64_t waste = _rectangles[one].united(_rectangles[other]).area() - _rectangles[one].area() -
                                       _rectangles[other].area();
            if (cheapest < 0 || waste < cheapest) {
                cheapest = waste, first = one, second = other;
            }
        }
    }
    const PixelRect merged = _rectangles[first].united(_rectangles[second]);
    _rectangles.erase(_rectangles.begin() + std::ptrdiff_t(second));
    _rectangles.erase(_rectangles.begin() + std::ptrdiff_t(first));
    absorb(merged);
}

Damage changedArea(std::span<const QuadTrace> before, std::span<const QuadTrace> after, const PixelRect& frame) {
    while (!before.empty() && !after.empty() && before.front().fingerprint == after.front().fingerprint) {
        before = before.subspan(1);
        after = after.subspan(1);
    }
    while (!before.empty() && !after.empty() && before.back().fingerprint == after.back().fingerprint) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    std::vector<bool> beforeEdited(before.size(), true);
    std::vector<bool> afterEdited(after.size(), true);
    if (!before.empty() && !after.empty()) {
        beforeEdited.assign(before.size(), false);
        afterEdited.assign(after.size(), false);
        if (!markEdits(before, after, beforeEdited, afterEdited)) {
            beforeEdited.assign(before.size(), true);
            afterEdited.assign(after.size(), true);
        }
    }
    Damage damage(frame);
    for (std::size_t index = 0; index < before.size(); ++index) {
        if (beforeEdited[index]) {
            before[index].addReach(damage);
        }
    }
    for (std::size_t index = 0; index < after.size(); ++index) {
        if (afterEdited[index]) {
            after[index].addReach(damage);
        }
    }
    return damage;
}

}
