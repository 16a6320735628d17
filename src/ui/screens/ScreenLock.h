#pragma once

#include "platform/core/Object.h"

namespace quarrow::inline ui {

class Screen;

/// Keeps a screen from taking input until it is released. Merely dropping it does not release it.
class ScreenLock final : public Object {
public:
    explicit ScreenLock(const Weak<Screen>& screen) : _screen(screen) {}

    /// Does nothing a second time, or once the screen has been disposed of.
    void release();

private:
    Weak<Screen> _screen;
};

}
