#pragma once

#include "platform/display/Image.h"
#include "ui/effects/timeline/ITimelineSpriteItem.h"

#include <array>

namespace quarrow::inline ui {

/// The ice of an AnimFreeze, which grows or melts through three pictures.
class Frost final : public Image, public ITimelineSpriteItem {
public:
    /// The pictures are "freeze" followed by this number and the next two.
    void shift(int first);
    void setThawing(bool thawing) { _thawing = thawing; }

    void turn() override;
    /// Shows the stage that it is heading for.
    void reset() override;

private:
    void show(std::size_t stage);

    std::array<Ref<Texture>, 3> _textures;
    std::size_t _stage = 0;
    bool _thawing = false;
};

}
