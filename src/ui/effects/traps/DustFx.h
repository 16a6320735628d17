#pragma once

#include "platform/display/Sprite.h"
#include "ui/effects/timeline/Keyframes.h"

namespace quarrow::inline ui {

/// A puff of dust around its origin. It removes itself when it has run.
class DustFx final : public Sprite {
public:
    explicit DustFx(bool autorun = true) : _autorun(autorun) {}

    void run();

private:
    struct Cloud {
        Ref<DisplayObject> image;
        Keyframes keys;
    };

    void construct() override;
    void step();

    bool _autorun;
    int _frame = 0;
    std::vector<Cloud> _clouds;
};

}
