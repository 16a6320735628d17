/*
 * Builds the loading overlay and steps its clip through intro, loop and outro. Each section is
 * started on the controller, whose stop event leads to the next step and finally to the owner's
 * callback. Set a callback before the matching play call, because slow mode consumes it within
 * that call.
 */
#include "ui/screens/PlanetLoadingScreen.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "platform/display/Graphics.h"
#include "platform/text/TextField.h"

namespace quarrow::inline ui {
namespace {

constexpr double DIMMING = 0.57;
/// From here on the clip has a label of its own again.
constexpr int RELABEL_FRAME = 30;

void setLoadingLabel(const Clip& clip) {
    // A clip without a "_label" child is left as it is.
    if (const auto label = clip.findChild<TextField>("_label")) {
        label->setFormat({.align = TextAlign::Center});
        label->setSelectable(false);
        label->setText(_("loading..."));
    }
}

}

Ref<Sprite> createLoadingCover() {
    auto cover = make<Sprite>();
    const Rect frame{0, 0, double(settingsContext().WIDTH), double(settingsContext().HEIGHT)};
    cover->graphics().beginFill(0x000000).drawRect(frame).endFill();
    return cover;
}

Ref<Clip> createLoadingClip(std::string_view symbolName) {
    Ref<Clip> clip = Classes::getClip(symbolName);
    setLoadingLabel(*clip);
    clip->setPosition(settingsContext().WIDTH / 2.0, settingsContext().HEIGHT / 2.0);
    return clip;
}

void PlanetLoadingScreen::construct() {
    // The cover goes in before the clip so that it lies beneath it.
    _opaqueBg = _container->addChild(createLoadingCover());
    _opaqueBg->setAlpha(DIMMING);

    const Ref<Clip> clip = _container->addChild(createLoadingClip("GridLoading"));
    clip->stop();
    // The script reaches the clip through _controller, which is set just below; the clip is
    // stopped until then.
    clip->addFrameScript(RELABEL_FRAME, {this, [this] { setLoadingLabel(*loadingMc()); }});
    _controller = make<ClipController>(clip);
}

void PlanetLoadingScreen::dispose() {
    _controller->dispose();
    Object::dispose();
}

void PlanetLoadingScreen::playStart() {
    if (_slowMode) {
        onStartCompleteCallback.consume();
    } else {
        play({.startFrame = "intro", .endFrame = "intro"}, &PlanetLoadingScreen::onStartPlayed);
    }
}

void PlanetLoadingScreen::playEnd() {
    if (_slowMode) {
        onEndCompleteCallback.consume();
    } else {
        play({.startFrame = "outro", .endFrame = "outro", .invisibleOnStop = true}, &PlanetLoadingScreen::onEndPlayed);
    }
}

void PlanetLoadingScreen::play(const ClipControllerParams& section, Step next) {
    // Dropping the earlier listener keeps an intro that playEnd cuts short from running
    // onStartPlayed, which would put the loop in place of the outro.
    _controller->offAll(this);
    _controller->setParamsAndPlay(section);
    _controller->once(ClipController::MC_STOPED, this, next);
}

void PlanetLoadingScreen::onStartPlayed() {
    // The loop starts before the callback, so that a playEnd called from the callback is not
    // overwritten by it. No listener is added, as the loop repeats until another section replaces
    // it.
    _controller->setParamsAndPlay({.startFrame = "loop", .endFrame = "loop", .repeat = true});
    onStartCompleteCallback.consume();
}

void PlanetLoadingScreen::onEndPlayed() {
    loadingMc()->stop();
    onEndCompleteCallback.consume();
}

}
