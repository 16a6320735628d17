/*
 * Runs three clouds across the bottom of the phone stage, inwards or outwards, and fades other
 * elements along with them. Elements queued by tweenElements wait until play, which puts the
 * clouds at their start places, has buildRun make the cloud timeline, and gives the elements a
 * second timeline of their own. The run finishes through end, hung on the third cloud's tween,
 * which forgets the timeline and then calls back unless the run was a reversed cut scene. The time
 * scale is read when play starts, so a later change waits for the next run.
 */
#include "features/phone/CloudsAnimation.h"

#include "lumo/context/SettingsContext.h"
#include "platform/tween/Tweens.h"
#include "ui/resources/ResX.h"

#include <algorithm>

namespace quarrow::inline features {
namespace {

constexpr double STAGE_WIDTH = 640;
/// Cloud 2 is drawn from the third picture, and cloud 3 from the second.
constexpr std::array<const char*, 3> TEXTURES{"smart_nuage1", "smart_nuage3", "smart_nuage2"};
constexpr double SCREEN_FADE_WAIT = 0.6;
constexpr double NUDGE = 50;
constexpr double NUDGE_SECONDS = 0.4;
constexpr double LONG_SECONDS = 2.2;
constexpr double SHORT_SECONDS = 1.1;
constexpr double CUT_SCENE_SECONDS = 0.9;
constexpr double CUT_SCENE_FADE_DELAY = 0.4;
constexpr double CUT_SCENE_FADE = 0.8;
/// The elements end their fade that much before the clouds.
constexpr double ELEMENTS_EARLIER = 0.8;

}

CloudsAnimation::CloudsAnimation(const Ref<Sprite>& root, const Callback<>& onComplete, bool buildNow)
    : _root(root), _onComplete(onComplete) {
    if (buildNow) {
        init();
    }
}

void CloudsAnimation::init() {
    const double bottom = settingsContext().VARIABLE_SMART_HEIGHT;
    for (std::size_t cloud = 0; cloud < _images.size(); ++cloud) {
        if (!_images.at(cloud)) {
            const Ref<Image> image = createImage(TEXTURES.at(cloud));
            image->setY(bottom - image->height());
            _images.at(cloud) = image;
        }
    }
}

// Index 1 is the one cloud that belongs to the right side, so it rests with its right edge at 640;
// the other two rest at x 0.
CloudsAnimation::State CloudsAnimation::inState(std::size_t cloud) const {
    return {cloud == 1 ? STAGE_WIDTH - _images.at(cloud)->width() : 0, 1};
}

CloudsAnimation::State CloudsAnimation::outState(std::size_t cloud) const {
    return {cloud == 1 ? STAGE_WIDTH : -_images.at(cloud)->width(), 0};
}

void CloudsAnimation::place(std::size_t cloud, State state) {
    _images.at(cloud)->setX(state.x);
    _images.at(cloud)->setAlpha(state.alpha);
}

void CloudsAnimation::tweenElements(const std::vector<Ref<DisplayObject>>& elements, double alpha) {
    for (const Ref<DisplayObject>& element : elements) {
        _fading.emplace_back(element, alpha);
    }
}

void CloudsAnimation::play(bool reversed, bool cutScene, bool waitForScreenFade) {
    init();
    if (_clouds) {
        std::exchange(_clouds, nullptr)->dispose();
    }
    for (std::size_t cloud = 0; cloud < _images.size(); ++cloud) {
        // end only pauses a run, so the first cloud may still have an unfinished tween that would
        // pull it away from its new start place.
        killTweensOf(_images.at(cloud));
        place(cloud, reversed ? outState(cloud) : inState(cloud));
        _root->addChild(_images.at(cloud));
    }
    _callsBack = !(reversed && cutScene);
    const double wait = waitForScreenFade ? SCREEN_FADE_WAIT : 0;
    // The clouds have to be placed by now, because buildRun reads the first cloud's x as its
    // starting point.
    _clouds = buildRun(reversed, cutScene, wait);
    _clouds->setTimeScale(_timeScale);
    _clouds->setDelay(wait);

    _elements = make<Timeline>();
    // The run is as long as the first cloud's two tweens, 0.4 + 1.8 = 2.2, which gives a fade of
    // 1.4. Being on a separate timeline, the fade goes on after end has paused the clouds at 1.1
    // or 0.9.
    const double fade = std::max(0.0, _clouds->duration() - ELEMENTS_EARLIER);
    for (const auto& [element, alpha] : std::exchange(_fading, {})) {
        _elements->insert(0, tween(element).to(prop::alpha, alpha).over(fade));
    }
    _elements->setTimeScale(_timeScale);
    _elements->setDelay(wait);
}

Ref<Timeline> CloudsAnimation::buildRun(bool reversed, bool cutScene, double wait) {
    auto run = make<Timeline>();
    const auto to = [this](std::size_t cloud, State state, double seconds) {
        return tween(_images.at(cloud)).to(prop::x, state.x).to(prop::alpha, state.alpha).over(seconds);
    };
    const double first = _images.at(0)->x();
    // Cloud 1 first takes a step the other way, then goes on for the rest of its long tween.
    if (reversed && cutScene) {
        run->insert(0, tween(_images.at(0)).to(prop::x, first - NUDGE).over(NUDGE_SECONDS));
        run->insert(NUDGE_SECONDS, to(0, inState(0), LONG_SECONDS - NUDGE_SECONDS));
        run->insert(0, to(1, inState(1), CUT_SCENE_SECONDS));
        run->insert(0, to(2, inState(2), CUT_SCENE_SECONDS).onComplete({this, &CloudsAnimation::end}));
        // The fade outlasts the clouds' run, which stops with cloud 3.
        if (const Ref<Sprite> holder = _root->parent()) {
            // This tween stands outside the run, so neither the run's delay nor its time scale
            // reaches it, and the wait has to be added by hand: with 0.6 it starts at 1.0 and ends
            // at 1.8.
            tween(holder).to(prop::alpha, 0.0).over(CUT_SCENE_FADE).delay(CUT_SCENE_FADE_DELAY + wait);
        }
        return run;
    }
    const auto target = [&](std::size_t cloud) { return reversed ? inState(cloud) : outState(cloud); };
    // The target is a fixed x of -50. Leaving, the cloud slides there from 0; coming in, it
    // arrives there from off stage at full opacity, and the remaining 1.8 seconds cover the last
    // 50.
    auto nudge = tween(_images.at(0)).to(prop::x, -NUDGE).over(NUDGE_SECONDS);
    if (reversed) {
        nudge.to(prop::alpha, 1.0);
    }
    run->insert(0, nudge);
    run->insert(NUDGE_SECONDS, to(0, target(0), LONG_SECONDS - NUDGE_SECONDS));
    run->insert(0, to(1, target(1), SHORT_SECONDS));
    run->insert(0, to(2, target(2), SHORT_SECONDS).onComplete({this, &CloudsAnimation::end}));
    return run;
}

void CloudsAnimation::end() {
    // The run is let go before the callback, so isPlaying is already false there and the callback
    // may start another run without losing it.
    if (const Ref<Timeline> run = std::exchange(_clouds, nullptr)) {
        run->pause();
    }
    if (_callsBack && _onComplete) {
        _onComplete();
    }
}

void CloudsAnimation::dispose() {
    if (_clouds) {
        std::exchange(_clouds, nullptr)->dispose();
    }
    if (_elements) {
        std::exchange(_elements, nullptr)->dispose();
    }
    for (Ref<Image>& cloud : _images) {
        if (cloud) {
            killTweensOf(cloud);
            cloud->removeFromParent();
            std::exchange(cloud, nullptr)->dispose();
        }
    }
    Object::dispose();
}

}
