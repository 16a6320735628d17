#pragma once

#include "platform/core/Callback.h"

namespace quarrow::inline ui {

/// The phases through which the screen controller takes a screen. Each must call `done` exactly once.
class ITransition {
public:
    virtual ~ITransition() = default;

    // The web edition's way through a loading overlay.
    virtual void setProgress(double progress) = 0;
    virtual void transitionStart(const Callback<>& done) = 0;
    virtual void transitionStartLoading(const Callback<>& done) = 0;
    virtual void transitionLoading(const Callback<>& done) = 0;
    virtual void transitionEnd(const Callback<>& done) = 0;

    /// The fade-in of a new set, and the fade-out of the old one.
    virtual void directTransitionStart(const Callback<>& done) = 0;
    virtual void directTransitionEnd(const Callback<>& done) = 0;
};

}
