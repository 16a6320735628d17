/*
 * Stacks a second picture on the base button's own for each state and keeps the results in
 * _composites, which stateImg offers in place of the base pictures. refreshFrames rebuilds that
 * cache and setCurrentDisplayedState puts one composite on show. A rebuild leaves nothing on show,
 * so construct and setSecondaryId both follow it with showState.
 */
#include "ui/widgets/SpritePictoButton.h"

#include "lumo/display/Images.h"
#include "ui/resources/ResX.h"

namespace quarrow::inline ui {

SpritePictoButton::SpritePictoButton(std::string id, std::string secondaryId, bool stackOnTopOfDefaultStates,
                                     Point customPos)
    : PictoButton(std::move(id)),
      _secondaryId(std::move(secondaryId)),
      _stackOnTopOfDefaultStates(stackOnTopOfDefaultStates),
      _customPos(customPos) {}

void SpritePictoButton::construct() {
    PictoButton::construct();
    refreshFrames();
    showState(State::Up);
}

void SpritePictoButton::dispose() {
    _composites.clear();
    PictoButton::dispose();
}

void SpritePictoButton::setSecondaryId(std::string secondaryId) {
    _secondaryId = std::move(secondaryId);
    refreshFrames();
    showState(State::Up);
}

void SpritePictoButton::refreshFrames() {
    removeChildren();
    _composites.clear();
    _spr = nullptr;
    // With the cache left empty, stateImg falls back to the pictures of PictoButton.
    if (_secondaryId.empty() || !_stackOnTopOfDefaultStates) {
        return;
    }
    // Built first, because Down and Over share this same sprite when they have no texture of their
    // own.
    const Ref<Sprite> up = _composites[State::Up] = stack(State::Up);
    for (const State state : {State::Down, State::Over}) {
        _composites[state] = stateTex(state) ? stack(state) : up;
    }
}

Ref<Sprite> SpritePictoButton::stack(State state) const {
    auto composite = make<Sprite>();
    // The order is the drawing order: the state's picture below, the secondary one over it at
    // _customPos. A picture that is missing is skipped.
    for (const auto& layer : {toGpuImage(stateTex(state)), toGpuImage(_secondaryId + suffixOf(state), _customPos)}) {
        if (layer) {
            composite->addChild(layer);
        }
    }
    return composite;
}

Ref<Object> SpritePictoButton::stateImg(State state) const {
    return _composites.contains(state) ? Ref<Object>(_composites.at(state)) : PictoButton::stateImg(state);
}

void SpritePictoButton::setCurrentDisplayedState(const Ref<Object>& picture) {
    if (const auto composite = picture.as<Sprite>()) {
        // Hidden rather than removed, because a touch in progress has one of its images as its target.
        if (_spr) {
            _spr->setVisible(false);
        }
        _spr = addChild(composite);
        // Must follow the hiding above: when two states share a composite, _spr is the sprite that
        // was just hidden.
        _spr->setVisible(true);
        return;
    }
    PictoButton::setCurrentDisplayedState(picture);
    addChild(_img)->setSmoothing(Smoothing::Bilinear);
}

}
