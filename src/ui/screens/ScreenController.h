#pragma once

#include "platform/inject/Injected.h"
#include "ui/popups/IPopupScreens.h"
#include "ui/screens/ScreenSet.h"

namespace quarrow::inline platform {
class ViewManager;
}

namespace quarrow::inline ui {

/// Owns the current set of screens and takes the game from one set to the next: fade-out, packs, pictures, the swap,
/// fade-in. It also locks the screens while a popup shows. A bean, injected by its class.
class ScreenController final : public Object, public IPopupScreens {
public:
    /// For views, which are not wired before they are displayed. Empty early in start-up.
    static Ref<ScreenController> current();

    void wire(Wiring& wiring) override;

    /// Starts a change to new instances of these screens, the first at the bottom. It supersedes a change that is under
    /// way: `setScreens<MapScreen, MapMenuScreen>(make<MapScreenParams>(map))`.
    template <class... Screens>
    void setScreens(const Ref<Object>& params = nullptr) {
        setScreens({screenKind<Screens>()...}, params);
    }
    void setScreens(std::vector<ScreenKind> kinds, const Ref<Object>& params = nullptr);
    /// Builds the current set again.
    void reloadScreens();
    /// Forgets the current screens, which stay displayed until the next change replaces them.
    void empty();

    /// From the start of a change until its first screen is in place.
    bool isInTransition() const override { return _isInTransition; }
    /// From the placing of the new screens until they are displayed.
    bool isFadingIn() const override { return _isFadingIn; }
    bool hasLockedScreen() const;
    const std::vector<Ref<Screen>>& currentScreens() const { return _current.screens; }

    /// The first current screen that is a T, which may be an interface; empty when there is none.
    template <class T>
    Ref<T> getScreenOfType() const {
        for (const Ref<Screen>& screen : _current.screens) {
            if (screen.is<T>()) {
                return screen.as<T>();
            }
        }
        return nullptr;
    }
    template <class T>
    bool isScreenOfType() const {
        return static_cast<bool>(getScreenOfType<T>());
    }

    /// By class name, with or without a package: "views.screen::MapScreen", "MapScreen". See Screen::isKind.
    Ref<Screen> getScreenOfTypeName(std::string_view name) const;
    bool isScreenOfTypeName(std::string_view name) const { return bool(getScreenOfTypeName(name)); }
    bool hasScreenOfTypeName(std::string_view name) const override { return isScreenOfTypeName(name); }

    /// Follows a path such as "menuHpCounter.tutoButton" from the current screens of that class. What the map menu
    /// does not have is looked for on the episode selector.
    Ref<Object> getScreenElementById(std::string_view kindName, std::string_view path) const;
    template <class T>
    Ref<Object> getScreenElementById(std::string_view path) const {
        return getScreenElementById(classNameOf(typeid(T)), path);
    }

    /// The event's touch on the target, or none while the screens are displayed and a second finger is down.
    static std::optional<Touch> getTouchFrom(const TouchData& event, const Ref<DisplayObject>& target,
                                             std::optional<TouchPhase> phase = {});

    void suspendRefresh() override;
    void resumeRefresh() override;
    /// Whether any was visible.
    bool switchIntroLayersInvisible();
    void switchIntroLayersVisible();

    Ref<EventDispatcher> dispatcher() const override { return _dispatcher; }
    Ref<Texture> blurredBgTex() const override { return Screen::blurredBgTex(); }

private:
    using Phase = void (ITransition::*)(const Callback<>&);
    using Step = void (ScreenController::*)();

    void construct() override;
    void onPostConstruct();

    // The steps of a change, in order.
    /// The screens of the change under way; throws between changes.
    ScreenSet& next();
    void leave();
    void loadPacks();
    void loadPictures();
    void closeLoadingOverlay();
    void enter();
    void announceDisplay();

    void putInPlace(const std::vector<Ref<Screen>>& screens);
    /// Runs the step unless another change has been asked for by then.
    Callback<> continueWith(Step step);
    void runPhase(Phase phase, const Callback<>& next);

    void lockScreensForPopup();
    void releasePopupLocks();
    void forceAllScreenUnlock();

    Injected<EventDispatcher> _dispatcher;
    Injected<ViewManager> _viewManager;
    ScreenSet _current;
    /// Built, but not in place yet.
    std::optional<ScreenSet> _next;
    std::vector<Ref<ScreenLock>> _currentLocks;
    int _changeNumber = 0;
    bool _isInTransition = false;
    bool _isFadingIn = false;
    bool _showsLoading = false;
    bool _isPlacing = false;
};

}
