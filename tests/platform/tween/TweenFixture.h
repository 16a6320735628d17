#pragma once

#include "platform/tween/Tweens.h"
#include "support/RuntimeTest.h"

namespace quarrow::inline tests {

/// Something to tween, through fields and through a setter.
struct Dial : Object {
    double a = 0;
    double b = 0;

    int clicks() const { return _clicks; }
    void setClicks(int clicks) { _clicks = clicks; }

private:
    int _clicks = 0;
};

inline constexpr auto A = property<&Dial::a>;
inline constexpr auto B = property<&Dial::b>;

class TweenFixture : public RuntimeTest {
protected:
    /// One step of the classic clock.
    static void step(double seconds) { AnimationClock::classic().advanceTime(seconds); }

    /// A linear second that takes `a` to the value.
    auto slide(double end) { return tween(dial).to(A, end).over(1).ease(Ease::Linear); }

    /// Appends the mark to `calls`.
    Callback<> note(char mark) {
        return {owner(), [this, mark] { calls += mark; }};
    }

    Ref<Dial> dial = make<Dial>();
    std::string calls;
};

}
