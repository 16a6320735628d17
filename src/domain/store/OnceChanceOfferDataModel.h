#pragma once

#include "platform/core/Json.h"
#include "platform/core/Object.h"

#include <vector>

namespace quarrow::inline domain {

/// One of the built-in once-chance offers, or one period of the calendar in the list of those to come.
struct MobilePeriodicOfferData {
    MobilePeriodicOfferData(int id, std::string name, int pack, std::string picture, std::string titleText,
                            std::string descriptionText, std::string phoneDescriptionText = "")
        : poId(id),
          poName(std::move(name)),
          packId(pack),
          image(std::move(picture)),
          title(std::move(titleText)),
          description(std::move(descriptionText)),
          phoneDescription(std::move(phoneDescriptionText)) {}

    int poId;
    std::string poName;
    int packId;
    /// Milliseconds since the epoch; set by whoever places the offer in the calendar.
    double startDate = 0;
    std::string image;
    std::string title;
    std::string description;
    /// The words of an offer whose phone product gives other goods than the tablet's; empty when the two agree.
    std::string phoneDescription;
};

/// The once-chance offer of the current period, and the calendar of periods: three days each from 19:00 local time
/// on, or, in the calendar form, ten periods a month.
class OnceChanceOfferDataModel : public Object {
public:
    static constexpr double MILLISECONDS_PER_DAY = 86'400'000;
    static constexpr int MOBILE_OFFERS_PER_MONTH = 10;
    static constexpr int MOBILE_OFFERS_DURATION_DAYS = 3;
    static constexpr double MOBILE_OFFERS_DURATION_MILLISECONDS = MOBILE_OFFERS_DURATION_DAYS * MILLISECONDS_PER_DAY;

    /// 1 February 2016, 19:00 in the device's local time.
    static double MOBILE_OFFERS_START_DATE();
    /// The five offers in their turn; the texts are untranslated.
    static const std::vector<MobilePeriodicOfferData>& MOBILE_OFFERS();

    /// Days from b to a, by calendar dates and then by the wall clock, so that a change of daylight-saving time in
    /// between shifts nothing.
    static double correctedDayDiff(double a, double b);
    static int dateToPeriodicOfferId(double date, bool calendar);
    static double periodicOfferIdtoDate(int id, bool calendar);

    /// Makes the period of now the current offer; nothing changes within one period.
    void initMobileOffer();
    /// The ten periods after the current one, with untranslated texts.
    std::vector<MobilePeriodicOfferData> generateNotifs() const;
    /// The form in which a server would send an offer. Only the keys present are taken.
    void init(const Json& object);

    int poId() const { return _poId; }
    const std::string& poName() const { return _poName; }
    int packId() const { return _packId; }
    double startDate() const { return _startDate; }
    const std::string& image() const { return _image; }
    const std::string& title() const { return _title; }
    const std::string& description() const { return _description; }

private:
    int _poId = -1;
    std::string _poName;
    int _packId = -1;
    double _startDate = 0;
    double _expirationDate = 0;
    std::string _image;
    std::string _title;
    std::string _description;
};

}
