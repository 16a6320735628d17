#pragma once

#include "features/progression/ClassicNewBonusPageAvailableMessageBox.h"

namespace quarrow::inline domain {
class BoSaga;
class BoSeason;
}

namespace quarrow::inline features {

class BonusDeckComingSoonFormater final : public PictoLoaderFormater {
public:
    BonusDeckComingSoonFormater();
};

/// Opened by the deck after the last season: lists where stars are still to be won.
class ClassicBonusDeckMessageBox final : public ClassicNewBonusPageAvailableMessageBox {
public:
    /// The wording is shown as a notice when there is nothing to list.
    explicit ClassicBonusDeckMessageBox(std::string defaultNotifWording);

private:
    std::string buttonLabel() const override;
    std::string dropdownLabel() const override;
    void fillDropdownContent() override;
    void gotoPage(const BonusPageModel& page) override;
    void listSeason(const Ref<BoSaga>& saga, const Ref<BoSeason>& season);

    std::string _defaultNotifWording;
};

}
