/*
 * Runs the intro cutscene from loading to its end. A clip handed in is installed at once,
 * otherwise one is loaded first. Up to STOP_FRAME the frame is chosen from the time elapsed; there
 * the clip halts and its text can be scrolled, and from SKIP_FRAME on it plays by itself until the
 * last frame reports COMPLETE. The frame handler drives all of this and also picks up the buttons
 * as the clip brings them in, while resume starts the clock.
 */
#include "features/intro/IntroController.h"

#include "features/settings/MenuSettingsGroup.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/errors/Warning.h"
#include "lumo/loader/Classes.h"
#include "lumo/loader/ExtendedLoader.h"
#include "lumo/loader/LoaderManager.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/widgets/BuiltInGraphics.h"
#include "lumo/widgets/BuiltInSlider.h"
#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Numbers.h"
#include "platform/input/MouseEvents.h"
#include "ui/popups/system/ClassicLowResolutionMessageBox.h"
#include "ui/widgets/LoadingTextThrober.h"
#include "ui/widgets/MsgCenterSlider.h"

#include <cmath>

namespace quarrow::inline features {
namespace {

// The last frame before the part that Skip and Continue jump to, so leaving the text always lands
// past the halt.
constexpr int STOP_FRAME = IntroController::SKIP_FRAME - 1;
constexpr double SCROLLER_MARGINS = 100;
constexpr double SCROLLER_Y = 36;
constexpr double SCROLLER_ROW = 50;
constexpr int SCROLLER_SPACING = 20;
constexpr double UNSCROLLED_HEIGHT = 130;
constexpr double MASK_DROP = 65;

double now() {
    return static_cast<double>(Clock::instance().processMs());
}

SliderSkins scrollerSkins() {
    return {.up = Classes::getClip("SliderUp"),
            .down = Classes::getClip("SliderDown"),
            .upDisabled = Classes::getClip("SliderUpDisabled"),
            .downDisabled = Classes::getClip("SliderDownDisabled"),
            .thumb = make<MsgCenterSlider>(),
            .track = BuiltInGraphics::drawBg(0xFFFFFF, 5, 5, 0.24)};
}

}

IntroController::IntroController(const Ref<Clip>& clip, const Ref<IntroScreen>& screen)
    : _intro(clip), _introScreen(screen) {}

IntroController::~IntroController() = default;

void IntroController::construct() {
    if (_intro) {
        install();
        return;
    }
    _cutsceneLoader = make<ExtendedLoader>(TamselConfig::instance().engineUrl() + "cutscene.qlib");
    // Success and failure share one handler, which tells them apart by whether the loader has a
    // library.
    _cutsceneLoader->once(LoadingEvent::LOADER_SUCCESS, this, &IntroController::onLoadingOver);
    _cutsceneLoader->once(LoadingEvent::LOADER_FAIL, this, &IntroController::onLoadingOver);
    LoaderManager::instance().addLoaderWithPreset(_cutsceneLoader, LoaderPreset::getSkippableAllowError());
}

void IntroController::dispose() {
    // Loader and clip are also held elsewhere, so the listeners must go before this object does.
    if (_cutsceneLoader) {
        _cutsceneLoader->offAll(this);
    }
    if (_intro) {
        _intro->offAll(this);
    }
    Object::dispose();
}

void IntroController::onLoadingOver() {
    if (const Ref<AssetLibrary>& library = _cutsceneLoader->library()) {
        // The library has to be registered first, or the class lookup on the next line could not
        // find the clip in it.
        Classes::pushLoaderInfo(library);
        _intro = _introScreen->introAsset = Classes::getClip("IntroAsset");
    }
    if (_intro) {
        install();
        return;
    }
    warning("Unable to retrieve cutscene!");
    _introScreen->dispatch(SKIP_EVENT);
    // The player must not be left before an empty screen.
    _introScreen->dispatch(IntroScreen::COMPLETE);
}

void IntroController::install() {
    if (!_intro->findChild("Continue_button")) {
        const Ref<MenuSettingsGroup>& settings = _introScreen->menuSettingsGroup();
        // The rectangle starts at minus CLIP_ORIGIN, which draws the content shifted by
        // CLIP_ORIGIN although the clip stands at 0, 0. It also cuts the clip off at the top of
        // the settings group, or at the screen's height without one.
        _intro->setScrollRect(Rect{-IntroScreen::CLIP_ORIGIN.x, -IntroScreen::CLIP_ORIGIN.y,
                                   double(settingsContext().WIDTH),
                                   settings ? settings->y() : settingsContext().HEIGHT});
    }
    _intro->setPosition(0, 0);
    // Stopped because followClock sets the frames itself.
    _intro->stop();
    _intro->on(DisplayEvent::ENTER_FRAME, this, &IntroController::onFrame);
    _intro->on(MouseEvent::CLICK, this, &IntroController::onClick);
    _introScreen->fContainer()->addChild(_intro);
    if (const auto notice = MessageBoxManager::instance().getMessageBoxOfType<ClassicLowResolutionMessageBox>()) {
        // While the low resolution notice is open, the start waits for it to be hidden, so time
        // spent reading it does not count as cutscene time.
        notice->once(MessageBoxEvent::EVENT_MSGBOX_HIDDEN, this, &IntroController::resume);
    } else {
        resume();
    }
}

void IntroController::resume() {
    _displayButtons = true;
    if (_throbber) {
        std::exchange(_throbber, nullptr)->removeAndDispose();
    }
    // Time is measured from here, so the first frame shown is the beginning, however long the wait
    // was.
    _startTime = now();
    _pause = false;
}

void IntroController::onFrame() {
    // Runs even while paused, so that buttons appearing in the meantime are found and kept hidden.
    updateButtons();
    if (_pause) {
        return;
    }
    if (_intro->currentFrame() < STOP_FRAME) {
        followClock();
    } else if (_intro->currentFrame() == STOP_FRAME) {
        _intro->stop();
        // The first pass at this frame makes the slider and later ones follow it. If
        // createScroller gives up for want of a mask or parent, it is tried again on the next
        // frame.
        _slide ? updateScroller() : createScroller();
    } else if (_slide) {
        std::exchange(_slide, nullptr)->removeAndDispose();
        // The rest of the cutscene plays where it was before the text was scrolled.
        _intro->setY(_initialIntroY);
    }
    if (_intro->currentFrame() == _intro->totalFrames()) {
        _intro->stop();
        // Removing the handler keeps COMPLETE from being sent again while the clip rests on its
        // last frame.
        _intro->off(DisplayEvent::ENTER_FRAME, this);
        _introScreen->dispatch(IntroScreen::COMPLETE);
    }
}

void IntroController::followClock() {
    // Tied to elapsed time, the clip skips frames after a delay and does not fall behind. At 24
    // frames a second, for example, 1010 ms gives ceil(24.24) = 25, and the result is capped at
    // STOP_FRAME.
    const double wanted = std::ceil((now() - _startTime) / 1000 * MainLoop::FRAME_RATE);
    _intro->gotoAndStop(toInt32(std::min<double>(wanted, STOP_FRAME)));
    const std::vector<FrameLabel>& labels = _intro->labels();
    // Tracks the current label by moving at most one step per frame, so it catches up over several
    // frames after a jump. It stays on the last label at the end.
    if (_frameIndex + 1 < labels.size() && _intro->currentLabel() != labels[_frameIndex].name) {
        ++_frameIndex;
    }
}

void IntroController::updateButtons() {
    // True only on the frame in which the button is first found, so each listener is attached
    // once.
    const auto appears = [this](Ref<DisplayObject>& button, std::string_view name) {
        return !button && (button = _intro->findChild(name));
    };
    if (appears(_skipButton, "Skip_button")) {
        _skipButton->once(MouseEvent::CLICK, this, [this] { leaveText(SKIP_EVENT); });
    }
    if (appears(_continueButton, "Continue_button")) {
        _continueButton->once(MouseEvent::CLICK, this, [this] {
            // createScroller may have moved the button out of the clip, and then changing the
            // frame would not take it away.
            _continueButton->removeFromParent();
            leaveText(CONTINUE_EVENT);
        });
        showWholeClip(*_continueButton);
    }
    if (appears(_playButton, "playButton")) {
        _playButton->on(MouseEvent::CLICK, _intro, &Clip::play);
    }
    for (const Ref<DisplayObject>& button : {_skipButton, _continueButton}) {
        if (button) {
            button->setVisible(_displayButtons);
        }
    }
}

// Dropping the scroll rectangle would make the content jump, so the clip moves by the same
// CLIP_ORIGIN. While the buttons are hidden, a throbber is centred where Continue stands, and
// resume removes it.
void IntroController::showWholeClip(const DisplayObject& continueButton) {
    _intro->setScrollRect(std::nullopt);
    _intro->moveBy(IntroScreen::CLIP_ORIGIN.x, IntroScreen::CLIP_ORIGIN.y);
    if (!_displayButtons) {
        const Rect area = continueButton.bounds();
        _throbber = _intro->addChild(make<LoadingTextThrober>());
        _throbber->setPosition(area.x + (area.width - _throbber->width()) / 2,
                               area.y + (area.height - _throbber->height()) / 2);
    }
}

void IntroController::leaveText(const EventType<>& reason) {
    // Past STOP_FRAME, so followClock no longer holds the clip, and the next frame removes the
    // slider.
    _intro->gotoAndPlay(SKIP_FRAME);
    _introScreen->dispatch(reason);
}

void IntroController::onClick() {
    const std::vector<FrameLabel>& labels = _intro->labels();
    if (_intro->currentLabel() == "pause" && _frameIndex + 1 < labels.size()) {
        // On a "pause" label a click moves the start back so that the elapsed time matches the
        // next label. If that is at frame 120, the start becomes now minus 120 frames, and
        // followClock goes on from about there.
        _startTime = now() - labels[_frameIndex + 1].frame * MainLoop::FRAME_MS;
    }
}

void IntroController::createScroller() {
    const Ref<Sprite> parent = _intro->parent();
    _introMask = _intro->findChild("_mask");
    if (!_introMask || !parent) {
        return;
    }
    const double width = settingsContext().WIDTH - SCROLLER_MARGINS;
    // A transparent shape as tall as the clip is what the slider really scrolls; updateScroller
    // carries its position over to the clip.
    _scrollable = BuiltInGraphics::drawBg(0, width, _intro->height(), 0);
    const SliderLayout layout{.width = width,
                              .viewportRows = 1,
                              .rowHeight = SCROLLER_ROW,
                              .scrollerSpacing = SCROLLER_SPACING,
                              .specificScrollHeight = VISIBLE_HEIGHT,
                              .contentHeight = _intro->height() - UNSCROLLED_HEIGHT};
    _slide = parent->addChild(make<BuiltInSlider>(_scrollable, layout, scrollerSkins()));
    _slide->setY(SCROLLER_Y);
    // Starts at the bottom, where the clip needs no shift from its present place.
    _slide->goDown();
    _introMask->setHeight(VISIBLE_HEIGHT);
    _initialIntroY = _intro->y();
    _initialMaskY = _introMask->y();
    if (_continueButton) {
        // Moved out of the clip so that it does not scroll with the text; adding the clip's
        // position keeps it at the same spot on screen.
        parent->addChild(_continueButton)->moveBy(_intro->x(), _intro->y());
    }
}

void IntroController::updateScroller() {
    // Distance from the bottom of the text: with a maximum of 300 and the slider at 100, it is
    // 200.
    const double scrolledBack = std::max(0.0, _slide->maxScoll()) - _scrollable->scrollRect().value_or(Rect{}).y;
    _intro->setY(_initialIntroY + scrolledBack);
    // The mask lies inside the clip, so it moves up as far as the clip moves down and the visible
    // window stays still on screen.
    _introMask->setY(_initialMaskY - scrolledBack + MASK_DROP);
}

}
