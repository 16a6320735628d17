#pragma once

#include "platform/display/Image.h"

#include <string>

namespace quarrow::inline features {

/// The background of the phone screens: one portrait slice of a world's grid background, scaled to cover the stage.
class SmartBgProvider final : public Object {
public:
    static constexpr int MODE_1 = 0, MODE_2 = 1, MODE_3 = 2, RANDOM = -1;
    static constexpr double MARGIN = 0;

    explicit SmartBgProvider(std::string world, int mode = RANDOM) : _world(std::move(world)), _requested(mode) {}

    const Ref<Image>& bg() const { return _bg; }
    const std::string& world() const { return _world; }
    /// The world and the slice, such as "greece1": the name of the blurred copy.
    std::string bgName() const { return _world + std::to_string(_mode); }
    Rect rectangle() const;
    int mode() const { return _mode; }
    /// The same slice again changes nothing; -1 draws a new one every time.
    void setMode(int mode);
    /// Moves the slice from its centred place, by at most the margin.
    void tilt(double offsetX, double offsetY);
    /// Scales and centres the slice to cover the stage at its present height.
    void fitStage();

    void dispose() override;

private:
    void construct() override;
    void refresh();

    std::string _world;
    int _requested;
    int _mode = MODE_1;
    Ref<Texture> _full;
    Ref<Image> _bg;
    Point _centred;
};

}
