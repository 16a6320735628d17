#pragma once

#include "platform/render/PixelRect.h"

#include <span>
#include <vector>

namespace quarrow::inline platform {

struct QuadTrace;

/// The part of a frame that has to be drawn again: a few rectangles that do not overlap, or the whole frame once they
/// would cover most of it, since then one rectangle costs no more. Each rectangle costs calls; too few of them cost the
/// pixels between what changed, as around the lines of a picture that blinks.
class Damage {
public:
    static constexpr std::size_t MOST_RECTANGLES = 32;

    explicit Damage(const PixelRect& frame, std::size_t mostRectangles = MOST_RECTANGLES)
        : _frame(frame), _mostRectangles(mostRectangles) {}
    static Damage whole(const PixelRect& frame);

    /// Takes in the part of `rect` inside the frame, merging it with every rectangle that it overlaps or extends.
    void add(const PixelRect& rect);
    void add(const Damage& other);

    std::span<const PixelRect> rectangles() const { return _rectangles; }
    bool isEmpty() const { return _rectangles.empty(); }
    bool isWhole() const { return _rectangles.size() == 1 && _rectangles.front() == _frame; }
    std::int64_t area() const;

private:
    void absorb(PixelRect rect);
    void mergeCheapestPair();

    PixelRect _frame;
    std::size_t _mostRectangles;
    std::vector<PixelRect> _rectangles;
};

/// The area outside which two drawings of the same frame are sure to give the same pixels: what every quad that is not
/// in both, in the same order among the others, can change.
Damage changedArea(std::span<const QuadTrace> before, std::span<const QuadTrace> after, const PixelRect& frame);

}
