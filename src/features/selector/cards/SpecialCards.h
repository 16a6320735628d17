/*
 * Declares the cards with a fixed state, LOCKED for the placeholder and UNLOCKED for the bonus
 * card. The constructors set it, and the empty setState overrides keep it from being changed
 * afterwards.
 */
#pragma once

#include "features/selector/cards/BaseCard.h"

namespace quarrow::inline features {

/// Closes a season whose episodes are not all out yet.
class ComingSoonCard final : public BaseCard {
public:
    ComingSoonCard(int sagaId, const Ref<AnimationClock>& juggler) : BaseCard(sagaId, juggler, LOCKED) {}

    int seasonId() const override;
    void setState(State /*state*/) override {}
    std::string lockedNotifWording() const override;
    void playValidateAnimation(const Callback<>& done) override;

private:
    void construct() override;
};

/// Leads to the bonus episodes of a quest's season.
class BonusCard final : public BaseCard {
public:
    static constexpr int FAKE_MAP_ID = -2;

    BonusCard(int sagaId, int seasonOrder, const Ref<AnimationClock>& juggler)
        : BaseCard(sagaId, juggler, UNLOCKED), _seasonOrder(seasonOrder) {}

    Operation cardOpType() const override { return OP_OPEN_BONUS; }
    int seasonId() const override;
    void setState(State /*state*/) override {}
    void playValidateAnimation(const Callback<>& done) override;

private:
    void construct() override;
    void resize(Size size) override;

    // Counts from 1. It picks both the picture's texture and the season whose id is reported.
    int _seasonOrder;
    // Set in construct() and needed by resize().
    Ref<Image> _picto;
};

}
