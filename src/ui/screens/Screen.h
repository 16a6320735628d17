#pragma once

#include "lumo/utils/ElementTable.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/input/TouchEvents.h"
#include "platform/tween/AnimationClock.h"
#include "ui/resources/PackCatalogue.h"
#include "ui/screens/ITransition.h"
#include "ui/screens/ScreenLock.h"

#include <set>

namespace quarrow::inline ui {

class ClassicButtonHelper;

/// A plain container of the classic layer.
class ClassicSpriteProxy final : public Sprite {};

/// The base of every screen: a sprite of the GPU scene with its own animation clock, input locks, fades and, if it
/// wants one, an overlay on the classic layer. A subclass declares its packs in its constructor and builds its content
/// in initScreen. Full screens derive from ScreenCommon; docs/screens.md has an example.
class Screen : public Sprite, public ITransition, public Animatable, public ElementTable {
public:
    static constexpr int NO_TIMEOUT = -1;

    explicit Screen(const Ref<Object>& params = nullptr);

    int screenWidth = 0;
    int screenHeight = 0;
    /// What the settings panel leaves out of its blurred background.
    Ref<Sprite> introLayer;
    /// Empty until setupClassicContainer.
    Ref<ClassicSpriteProxy> classicContainer;
    /// Runs once the screen's mediator has added the screen to AnimationClock::main().
    const Ref<AnimationClock> gpuJuggler = make<AnimationClock>();

    const Ref<Object>& baseParams() const { return _baseParams; }
    const PackIds& packageIds() const { return _packageIds; }
    const std::set<std::string>& externalAssets() const { return _externalAssets; }
    const Ref<ClassicButtonHelper>& buttonHelper() const { return _buttonsHelper; }

    /// Whether the screen is of the class of that name. A class that has subclasses adds its own name.
    virtual bool isKind(std::string_view kindName) const { return kindName == className(); }

    /// Builds the content, once the packs and pictures are loaded. An override begins by calling its base.
    virtual void initScreen();
    void dispose() override;

    void setupClassicContainer();
    void disposeClassicContainer();

    // Input

    /// Gives the keyboard focus to the classic stage.
    void focus();
    /// The touch on this screen, if there is exactly one.
    std::optional<Touch> getTouch(const TouchData& event);
    /// Without a time-out, the holder has to release it.
    Ref<ScreenLock> getLock(int timeoutMs = NO_TIMEOUT);
    bool isLocked() const { return !_locks.empty(); }

    // Transitions

    /// The screen is on its way out.
    bool isEndTransition() const { return _isEndTransition; }
    virtual void setEndTransition(bool leaving) { _isEndTransition = leaving; }
    void setProgress(double /*progress*/) override {}
    void transitionStart(const Callback<>& done) override { fadeIn(done); }
    void transitionStartLoading(const Callback<>& done) override { transitionStart(done); }
    void transitionLoading(const Callback<>& done) override;
    void transitionEnd(const Callback<>& done) override { done(); }
    void directTransitionStart(const Callback<>& done) override { fadeIn(done); }
    void directTransitionEnd(const Callback<>& done) override;
    virtual void refreshStageColor();
    /// The settings panel fades along.
    void setAlpha(double alpha) override;

    void advanceTime(double seconds) override { gpuJuggler->advanceTime(seconds); }
    /// Freeze the screen into one picture, and let it go again.
    virtual void suspendRefresh() { flatten(); }
    virtual void resumeRefresh() { unflatten(); }

    // The blurred background that all screens share

    static Ref<Texture> blurredBgTex();
    /// The part of it under a rectangle of the reference frame, also put into the image if one is given.
    static Ref<Texture> createSubBgTexture(Size reference, const Rect& area, const Ref<Image>& image = nullptr);
    void initBlurredBgTex();
    void resetBlurredBgTex();
    /// Does nothing when the blur was last made under this name.
    void refreshBlurredBg(const Ref<DisplayObject>& background = nullptr, const std::string& name = "defaultInit");

protected:
    /// Of the sprite alone.
    void fadeTo(double alpha, const Callback<>& done);

    PackIds _packageIds;
    /// Paths below the images folder. LoaderManager::sequencer() has them by the time of initScreen.
    std::set<std::string> _externalAssets;
    bool _provideBlurredBg = false;
    Ref<Image> _blurredBgimage;

private:
    friend class ScreenLock;

    void releaseLock(const Ref<ScreenLock>& lock);
    void setInputEnabled(bool enabled);
    void fadeIn(const Callback<>& done);
    void fadeOverlayTo(double alpha);

    Ref<Object> _baseParams;
    Ref<ClassicButtonHelper> _buttonsHelper;
    std::vector<Ref<ScreenLock>> _locks;
    bool _isEndTransition = false;
};

}
