#pragma once

#include "platform/inject/BeanList.h"
#include "support/FrameworkTest.h"
#include "ui/screens/ScreenController.h"

namespace quarrow::inline tests {

/// A FrameworkTest with both display layers at 1024 by 768, the built-in fonts and library, and the popup manager:
/// enough for any widget, and after startContext for whole screens.
class ScreenTest : public FrameworkTest {
protected:
    /// Long enough for a change of screens, until the new ones take input.
    static constexpr double SCREEN_CHANGE_MS = 1500;

    ScreenTest();

    /// The root of the GPU scene, which is also the context's dispatcher, and that of the classic layer.
    static Sprite& root();
    static Sprite& classicRoot();

    /// Makes exactly these packs current, and waits for them.
    void usePacks(const PackIds& packIds);

    /// Starts the injection context with these beans and a ScreenController. Views are wired from then on.
    void startContext(BeanList beans = {});
    static ScreenController& screens() { return *ScreenController::current(); }

    /// Changes to the screens and gives the first, once it takes input.
    template <class First, class... Layered>
    Ref<First> showScreens(const Ref<Object>& params = nullptr) {
        screens().setScreens<First, Layered...>(params);
        advance(SCREEN_CHANGE_MS);
        return screens().getScreenOfType<First>();
    }

    /// Makes an object, adds it to the parent and places it.
    template <class T, class... Args>
    static Ref<T> place(Sprite& parent, Point position, Args&&... args) {
        auto object = parent.addChild(make<T>(std::forward<Args>(args)...));
        object->setPosition(position);
        return object;
    }

    static void tap(Point position);
    static void tap(const Ref<DisplayObject>& object) { tap(object->globalBounds().center()); }

    /// The bitmap-font and outline texts that can be seen below an object, in drawing order.
    static std::vector<std::string> textsIn(const Ref<DisplayObject>& object);
    /// The names of the sounds played since the last call.
    std::vector<std::string> takeSounds();

private:
    std::vector<std::string> _sounds;
    std::vector<Ref<Object>> _viewWatchers;
};

}
