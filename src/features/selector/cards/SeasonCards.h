/*
 * Declares the two cards that can follow a season: a deck that opens the next one, and a
 * placeholder that stays locked. Both keep their own season and add one to its order for the
 * texts. The shared base owns the frame and its nested containers, which exist only after
 * construct() has run.
 */
#pragma once

#include "features/selector/cards/BaseCard.h"

namespace quarrow::inline domain {
class BoSeason;
}

namespace quarrow::inline features {

/// A deck in a frame, which stands for the season after its own.
class BaseSeasonCard : public BaseCard {
public:
    const Ref<BoSeason>& season() const { return _season; }
    // The id of the card's own season, not of the one it leads to.
    int seasonId() const override;
    Ref<DisplayObject> content() override { return _content; }
    Point customOffset() const override;

protected:
    BaseSeasonCard(int sagaId, const Ref<BoSeason>& season, const Ref<AnimationClock>& juggler, State state = LOCKED)
        : BaseCard(sagaId, juggler, state), _season(season) {}

    void construct() override;
    // The background shares the container of the frame, so both keep the same offset and pivot. It
    // is null until BaseSeasonCard::construct() has run, so subclasses call that before they
    // create a background.
    Ref<Sprite> bgParent() override { return _centeredContainer; }

    // The first piece of the frame, by which SeasonDeck places its clips.
    Ref<DisplayObject> _top;

private:
    Ref<BoSeason> _season;
    Ref<Sprite> _content;
    Ref<Sprite> _centeredContainer;
};

/// Leads to the next season.
class SeasonDeck final : public BaseSeasonCard {
public:
    SeasonDeck(int sagaId, const Ref<BoSeason>& season, const Ref<AnimationClock>& juggler,
               const Ref<Sprite>& classicContainer, State state)
        : BaseSeasonCard(sagaId, season, juggler, state), _classicContainer(classicContainer) {}

    Operation cardOpType() const override { return OP_OPEN_SEASON; }
    bool allowFadeAllCardOnValidate() const override { return false; }
    std::string lockedNotifWording() const override;
    void playValidateAnimation(const Callback<>& done) override;
    // Not started by playValidateAnimation; the caller has to run it separately.
    void playValidateTransitionFx();
    void unlock(const Callback<>& done) override;

    double whiteAmount() const { return _whiteAmount; }
    void setWhiteAmount(double amount);

private:
    void construct() override;
    // The texture depends on the state, so construct() calls this once for the initial one.
    void onStateUpdated() override { createBgFromTexture(stateTexture("cards/icon_deck_")); }
    Point effectPosition() const;

    // The parent of the clips, and the space their positions are converted to.
    Ref<Sprite> _classicContainer;
    double _whiteAmount = 0;
};

/// Stands where the next season's deck will be.
class SeasonComingSoonCard final : public BaseSeasonCard {
public:
    SeasonComingSoonCard(int sagaId, const Ref<BoSeason>& season, const Ref<AnimationClock>& juggler)
        : BaseSeasonCard(sagaId, season, juggler) {}

    /// Seasons from this one on are not announced by number.
    static constexpr int FIRST_UNANNOUNCED_SEASON = 3;

    // Ignored, so the card keeps the LOCKED state its constructor takes by default.
    void setState(State /*state*/) override {}
    std::string lockedNotifWording() const override;
    void playValidateAnimation(const Callback<>& done) override;

private:
    void construct() override;
};

}
