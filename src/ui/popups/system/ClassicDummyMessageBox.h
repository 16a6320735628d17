/*
 * Has no content to animate, so it reports its intro and outro complete as soon as the backdrop
 * has appeared or gone.
 */
#pragma once

#include "ui/popups/ClassicEmptyMessageBox.h"

#include <limits>

namespace quarrow::inline ui {

/// Cannot be seen, and takes every touch.
class ClassicDummyMessageBox final : public ClassicEmptyMessageBox {
public:
    ClassicDummyMessageBox() {
        // The highest int, so no priority can exceed it.
        _priority = std::numeric_limits<int>::max();
        _opaqueBgTweenTime = FADE_TIME;
        setAlpha(ALPHA);
    }

private:
    static constexpr double FADE_TIME = 0.02;
    static constexpr double ALPHA = 0.01;

    void onOpaqueBgDisplayed() override { onIntroComplete(); }
    void onOpaqueBgHidden() override { onOutroComplete(); }
};

}
