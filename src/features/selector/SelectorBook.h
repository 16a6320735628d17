#pragma once

#include "features/selector/cards/BaseCard.h"

namespace quarrow::inline features {

/// The book that the cards lie on. It opens its belt for a card that has been put into its slot.
class SelectorBook final : public Object {
public:
    /// Adds the belt to the screen.
    SelectorBook(const Ref<Sprite>& screen, const Ref<Sprite>& overlay, const Ref<AnimationClock>& juggler);

    /// The title, which may be empty, stays above the book's glow.
    void open(const Ref<BaseCard>& card, const Ref<DisplayObject>& title, const Callback<>& done);

private:
    void unbuckle(const Ref<Image>& litBelt, const Callback<>& done);

    Weak<Sprite> _screen;
    Ref<Sprite> _overlay;
    Ref<AnimationClock> _juggler;
    Ref<Image> _belt;
};

}
