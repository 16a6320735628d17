#pragma once

#include "lumo/messagebox/MessageBox.h"
#include "ui/popups/buttons/ClassicButtonHelper.h"

namespace quarrow::inline ui {

/// The base of every game popup: modal, over a backdrop that fades in and out and stops all input.
///
/// A direct subclass builds its content in onBuildMb, and has to call onIntroComplete and onOutroComplete itself: at
/// the simplest from onOpaqueBgDisplayed and onOpaqueBgHidden.
class ClassicEmptyMessageBox : public MessageBox {
public:
    static constexpr double OPAQUE_MID_ALPHA = 0.57;

    void cancelTransition() override { _tweenBg = false; }
    void dispose() override;

protected:
    ClassicEmptyMessageBox();

    /// The size of the reference frame.
    static double initialWidth();
    static double initialHeight();

    /// Runs once, when the popup's turn has come. An override builds and positions the popup, and calls its base last.
    virtual void onBuildMb();
    virtual void onOpaqueBgDisplayed() {}
    virtual void onIntroComplete();
    virtual void onOpaqueBgHidden() {}
    virtual void onOutroComplete();
    /// Lets the screens beneath run again, unless there are further popups.
    virtual void uncacheContent();

    /// Stops the input that reaches an object, and hands it to onKillEvent; or no longer. Both return the object.
    template <class Pointer>
    Pointer killMouseEventsOf(Pointer object) {
        if (_eventShield) {
            _eventShield->registerTarget(object, eventShieldCallback());
        }
        return object;
    }
    template <class Pointer>
    Pointer restoreMouseEventsOf(Pointer object) {
        if (_eventShield) {
            _eventShield->unregisterTarget(object);
        }
        return object;
    }
    /// Receives each event stopped at the backdrop or at such an object.
    virtual void onKillEvent(Event& /*event*/) {}
    /// Whether a stopped event is a tap.
    static bool isValidateEvent(const Event& event);

    void onCreateOpaqueBg() override;
    void resize() override {}
    Listener eventShieldCallback() override { return {this, &ClassicEmptyMessageBox::onKillEvent}; }
    /// These two only fade the backdrop; the first builds the popup before that.
    void onDisplaying() override;
    void onHiding() override;

    /// The backdrop's resting opacity; flat panels have their own.
    double _customBgAlpha = OPAQUE_MID_ALPHA;
    bool _tweenBg = true;
    bool _tweenBgFromBlack = false;
    double _opaqueBgTweenTime = 0.5;
    Ref<ClassicButtonHelper> _buttonsHelper;

private:
    void showBackdropAtOnce();
};

}
