/*
 * Shows the launcher's splash on the classic stage, scaled to fit, until the `hideSplash` callback
 * that construct registers is called. hideSplash then moves the same sprite to the native stage
 * and fades it out, and finish takes it down with what is left of the preloader and sets the
 * in-app flag.
 */
#include "app/root/WebSplash.h"

#include "app/launch/Preloader.h"
#include "lumo/context/LoadingTracker.h"
#include "lumo/context/MainContext.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/context/events/ScreenEvents.h"
#include "platform/display/ClassicStage.h"
#include "platform/tween/Tweens.h"

namespace quarrow::inline app {
namespace {

constexpr double FADE_SECONDS = 0.5;

}

void WebSplash::construct() {
    ClassicStage::instance().addChild(_content);
    ClassicStage::instance().on(DisplayEvent::RESIZE, this, &WebSplash::fitToStage);
    MainContext::instance().hideSplash = {this, &WebSplash::hideSplash};
}

// The smaller ratio keeps the whole splash in view: a stage 2 times WIDTH and 1.5 times HEIGHT
// gives a scale of 1.5. Once the splash is on no stage, the next resize drops the listener.
void WebSplash::fitToStage() {
    ClassicStage& stage = ClassicStage::instance();
    if (_content->stage()) {
        _content->setScale(
            std::min(stage.stageWidth() / settingsContext().WIDTH, stage.stageHeight() / settingsContext().HEIGHT));
    } else {
        stage.offAll(this);
    }
}

void WebSplash::hideSplash(const Ref<EventDispatcher>& dispatcher) {
    // Emptied first, so that the context cannot start the fade a second time.
    MainContext::instance().hideSplash = {};
    LoadingTracker::track(&LoadingTracker::STEP_ATLAS_LOADING);
    LoadingTracker::instance().loading = false;
    LoadingTracker::instance().progressListener = {};

    // Takes back the scale of fitToStage before the sprite changes stages.
    _content->setScale(1);
    dispatcher->bubble(GameEvent::GAME_LOADED_EVENT);
    settingsContext().nativeStage->addChild(_content);
    tween(_content).to(prop::alpha, 0).over(FADE_SECONDS).onComplete({this, [this, dispatcher] {
                                                                          finish(dispatcher);
                                                                      }});
    dispatcher->bubble(GameEvent::ENTER_SCREEN, {});
}

void WebSplash::finish(const Ref<EventDispatcher>& dispatcher) {
    _content->removeFromParent();
    // The exchange empties the shared slot, so the removed bar cannot be reached through it later.
    if (const auto bar = std::exchange(Preloader::lbar(), nullptr)) {
        bar->content()->removeFromParent();
    }
    for (const Ref<DisplayObject>& child : ClassicStage::instance().children()) {
        if (child.is<Preloader>()) {
            child->removeFromParent();
        }
    }
    dispatcher->bubble(GameEvent::ENTER_SCREEN, {});
    settingsContext().INIT_IN_APP_READY = true;
}

}
