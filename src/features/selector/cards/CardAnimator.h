#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Ref.h"

namespace quarrow::inline features {

class BaseCard;
class SeasonDeck;

/// The movements with which cards answer a launch. They are linear, and run on the classic clock.
namespace CardAnimator {

/// Half-way to the book, a shake, and back.
void playDecoratorLockedAnimation(const Ref<BaseCard>& card, const Callback<>& done);
/// A press.
void playComingSoonLockedAnimation(const Ref<BaseCard>& card, const Callback<>& done);
/// A press, the deck's effect, and a swell.
void playDeckValidateAnimation(const Ref<SeasonDeck>& deck, const Callback<>& done);
/// Into the book and back.
void playLockedAnimation(const Ref<BaseCard>& card, const Callback<>& done);
/// Into the book, to stay.
void playValidateAnimation(const Ref<BaseCard>& card, const Callback<>& done);

}

}
