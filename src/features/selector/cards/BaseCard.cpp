/*
 * Holds what the cards of the deck share: a state, a background chosen by texture name, a size
 * kept apart from the display scale, and popups that call back once hidden. The background has to
 * be made before the card is resized, since resize() stretches it. A change of state reaches the
 * subclass through onStateUpdated().
 */
#include "features/selector/cards/BaseCard.h"

#include "domain/gamedata/StaticData.h"
#include "platform/display/Texture.h"
#include "ui/popups/system/ClassicInfoNotification.h"
#include "ui/resources/ResX.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace quarrow::inline features {
namespace {

constexpr double FADE_SECONDS = 0.5;

}

BaseCard::BaseCard(int sagaId, const Ref<AnimationClock>& juggler, State state, const Ref<BoMap>& prevMap)
    : _state(state),
      _juggler(juggler),
      _sagaId(sagaId),
      _sagaType(StaticData::instance().sagas().getSagaFromId(sagaId)->type()),
      _prevMap(prevMap) {
    // The type becomes part of texture names, which are in lower case. Going through unsigned char
    // keeps std::tolower defined for negative char values.
    std::ranges::transform(_sagaType, _sagaType.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
}

void BaseCard::setState(State state) {
    if (std::exchange(_state, state) != state) {
        onStateUpdated();
    }
}

void BaseCard::playSoftDisapear() {
    _juggler->tween(this).to(prop::alpha, 0).over(FADE_SECONDS).ease(Ease::Linear);
}

void BaseCard::createBgFromTexture(const std::string& name) {
    Ref<Texture> texture = ResX::instance().getTexture(name);
    if (!texture) {
        texture = ResX::instance().getTexture("cards/icon_map_thumb_highlight_locked");
    }
    // A later call swaps the texture and leaves _size as it was; the first one takes the size from
    // the new image.
    if (_bg) {
        _bg->setTexture(texture);
        return;
    }
    _bg = make<Image>(texture);
    bgParent()->addChildAt(_bg, 0);
    _size = {_bg->width(), _bg->height()};
}

std::string BaseCard::stateTexture(std::string_view prefix) const {
    // Reads _state and not state(), so a card whose override reports LOCKED can still have the
    // unlocked background.
    return fmt::format("{}{}_{}", prefix, _sagaType, _state == LOCKED ? "locked" : "unlocked");
}

void BaseCard::resize(Size size) {
    _size = size;
    _bg->setSize(size.width, size.height);
}

void BaseCard::showPopup(const Ref<MessageBox>& popup, const Callback<>& done) {
    popup->once(MessageBoxEvent::EVENT_MSGBOX_HIDDEN, popup, [done] { done(); });
    popup->display();
}

void BaseCard::showNotice(const std::string& text, double durationMs, const Callback<>& done) {
    showPopup(make<ClassicInfoNotification>(text, durationMs), done);
}

}
