#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/tween/Timeline.h"

#include <optional>
#include <string_view>

namespace quarrow::inline features {

/// A wipe of the phone screens: a grid of shapes that grows row by row, with random staggers, until it covers an
/// area, or shrinks away to uncover it. It can also be held anywhere between.
class ShapeTransition final : public Sprite {
public:
    static constexpr double DEFAULT_BLOCK_SIZE = 170;
    static constexpr double DEFAULT_OVERLAP = 25;
    /// The phone's wipes are made of white level buttons, 170 square.
    static constexpr Size DEFAULT_SHAPE{DEFAULT_BLOCK_SIZE, DEFAULT_BLOCK_SIZE};
    static constexpr std::string_view DEFAULT_TEXTURE = "button_levels_white";
    static constexpr EventType<> COMPLETE{"complete"};

    /// Without a texture the shapes are white quads; without a size they take the texture's.
    ShapeTransition(const Rect& area, const Ref<Texture>& texture, std::optional<Size> size = std::nullopt,
                    double overlap = 0, bool rightToLeft = false)
        : _area(area), _texture(texture), _size(size), _overlap(overlap), _rightToLeft(rightToLeft) {}

    /// Covers from where the wipe stands, or from empty.
    void play(bool restart = false);
    /// Uncovers from where the wipe stands, or from fully covered.
    void playReverse(bool restart = false);
    /// Holds the wipe empty, and clears the completion.
    void reset();
    /// Holds the wipe fully covered, and clears the completion.
    void resetReverse();
    /// Holds the wipe at that fraction of its length.
    void gotoRatio(double ratio);
    void pause();
    bool isComplete() const;
    /// Where the wipe stands, as a fraction of its length: 0 empty, 1 fully covering.
    double ratio() const;
    /// In the timeline's own seconds, which run three times as fast as the clock's.
    double remainingTime() const;

    int perRow() const { return _perRow; }
    int perColumn() const { return _perColumn; }
    const std::vector<Ref<DisplayObject>>& shapes() const { return _shapes; }
    /// When each shape starts to grow, in timeline seconds.
    const std::vector<double>& delays() const { return _delays; }

    void dispose() override;

private:
    void construct() override;
    void buildTimeline();
    void onEnd();

    Rect _area;
    Ref<Texture> _texture;
    std::optional<Size> _size;
    double _overlap;
    bool _rightToLeft;
    int _perRow = 0;
    int _perColumn = 0;
    std::vector<Ref<DisplayObject>> _shapes;
    std::vector<double> _delays;
    Ref<Timeline> _timeline;
    bool _complete = false;
};

/// The pair of wipes that the phone screens share for their intros and outros.
class ShapeTransitionController final : public Object {
public:
    static ShapeTransitionController& instance();

    /// Builds whichever of the two does not exist yet.
    void init(const Rect& area, const Ref<Texture>& texture, std::optional<Size> size = std::nullopt,
              double overlap = 0);
    const Ref<ShapeTransition>& leftToRight() const { return _leftToRight; }
    const Ref<ShapeTransition>& rightToLeft() const { return _rightToLeft; }
    void clear();

private:
    friend Maker;
    ShapeTransitionController() = default;

    Ref<ShapeTransition> _leftToRight;
    Ref<ShapeTransition> _rightToLeft;
};

}
