#pragma once

#include "ui/popups/formaters/BaseContentFormater.h"

namespace quarrow::inline domain {
class BoSaga;
class BoSeason;
class SessionModel;
}

namespace quarrow::inline features {

/// The words of the season chooser for one quest, and the seasons that the player had reached when it was made.
class SeasonSelectorFormater : public BaseContentFormater {
public:
    /// Throws when either is empty.
    SeasonSelectorFormater(const Ref<BoSaga>& saga, const Ref<SessionModel>& sessionModel);

    bool isMain() const;
    int latestSeasonOrderValue() const { return _latestSeasonOrder; }
    bool testIsSeasonAvailable(const Ref<BoSeason>& season) const;

    std::string description() const override;
    /// For the web edition's buttons.
    virtual std::string buttonLabel() const;
    virtual std::string_view iconSymbol() const { return isMain() ? "IconSeasonNormal" : "IconSeasonHard"; }

protected:
    Ref<BoSaga> _saga;

private:
    int _latestSeasonOrder = 1;
};

/// The same for the treasure gallery.
class SeasonSelectorGalleryFormater final : public SeasonSelectorFormater {
public:
    using SeasonSelectorFormater::SeasonSelectorFormater;

    std::string description() const override;
    std::string buttonLabel() const override;
    std::string_view iconSymbol() const override {
        return isMain() ? "IconGallerySeasonNormal" : "IconGallerySeasonHard";
    }
};

}
