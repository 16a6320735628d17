#pragma once

#include "features/selector/cards/BaseCard.h"

namespace quarrow::inline features {

/// The card of a map: its picture, grey while it is locked.
class Card : public BaseCard {
public:
    struct Setup {
        Ref<BoMap> map;
        /// Empty for the first of a season.
        Ref<BoMap> prevMap;
        State state = LOCKED;
        bool allStars = false;
    };

    Card(int sagaId, const Ref<AnimationClock>& juggler, const Setup& setup);

    /// How to open a card that has just been unlocked.
    static void showInsertNotice(const Callback<>& done = {});

    Operation cardOpType() const override { return OP_OPEN_MAP; }
    int seasonId() const override;
    void playValidateAnimation(const Callback<>& done) override;
    /// The picture glows twice, turns white, and comes back in colour.
    void unlock(const Callback<>& done) override;
    void hideBadges(const Callback<>& done) override;

protected:
    void construct() override;

private:
    void onStateUpdated() override;
    void resize(Size size) override;
    void createThumbFromState();
    void whiten(const Callback<>& done);

    bool _allStars;
    Ref<Image> _fg;
    /// Empty when there is no thumbnail at all.
    Ref<Image> _picto;
    Ref<Sprite> _pictoContainer;
};

}
