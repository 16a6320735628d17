/*
 * Turns a moment into the number of a three-day offer period and back, and fills the model from
 * the built-in offer that this number selects. The number is the link between all steps:
 * dateToPeriodicOfferId() finds it, offerOfPeriod() picks the goods and texts by it, and
 * periodicOfferIdtoDate() gives its start. Both conversions must be called with the same calendar
 * flag, since the two forms number their periods differently. init() fills the same fields from
 * JSON instead.
 */
#include "domain/store/OnceChanceOfferDataModel.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "lumo/utils/System.h"
#include "platform/core/Clock.h"
#include "platform/locale/Calendar.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

constexpr int START_YEAR = 2016;
constexpr int START_MONTH = 2;
constexpr int START_HOUR = 19;
constexpr int OFFER_COUNT = 5;
constexpr int FEBRUARY = 2;
// Slots count from 0. Ten periods of three days cover 30 days, so in a 31-day month the last slot
// is held for a fourth day; a slot 10 would already be the next month's first id.
constexpr int LAST_SLOT = 9;
// A slot 9 would start on 28 February at 19:00, one or two days before the next month begins. Slot
// 8 is stretched over that rest instead.
constexpr int LAST_FEBRUARY_SLOT = 8;
constexpr double MINUTES_PER_HOUR = 60;
constexpr double SECONDS_PER_MINUTE = 60;
constexpr double HOURS_PER_DAY = 24;

const char* const NAME = N_("Classic Offer");
const char* const TITLE = N_("A Classic Offer for you!");

CalendarDate local(double moment) {
    return CalendarDate::at(moment, TimeZone::Local);
}

double localMidnight(double moment) {
    CalendarDate date = local(moment);
    date.hour = date.minute = date.second = date.millisecond = 0;
    return date.moment(TimeZone::Local);
}

double now() {
    return static_cast<double>(Clock::instance().wallMs());
}

/// The start of the calendar month in which the date lies, months beginning at 19:00 on the first.
CalendarDate offerMonthOf(double date) {
    CalendarDate month = local(date);
    month.day = 1;
    month.hour = START_HOUR;
    month.minute = month.second = month.millisecond = 0;
    if (month.moment(TimeZone::Local) > date) {
        // On 1 January 2017 at 10:00 this makes month 0 of 2017. The way to a moment and back
        // turns it into December 2016, so that the year and month are fit for the index and the
        // cap.
        --month.month;
        month = local(month.moment(TimeZone::Local));
    }
    return month;
}

// The offer names what the product of the layout delivers.
MobilePeriodicOfferData offerOfPeriod(int id) {
    // A copy, so that the changes made to it leave the shared table alone. The id must not be
    // negative. Period 13 takes index 13 % 5 = 3, the entry numbered 4.
    MobilePeriodicOfferData offer =
        OnceChanceOfferDataModel::MOBILE_OFFERS().at(static_cast<std::size_t>(id % OFFER_COUNT));
    if (settingsContext().isSmartLayout && !offer.phoneDescription.empty()) {
        offer.description = offer.phoneDescription;
    }
    return offer;
}

}

double OnceChanceOfferDataModel::MOBILE_OFFERS_START_DATE() {
    return CalendarDate{.year = START_YEAR, .month = START_MONTH, .day = 1, .hour = START_HOUR}.moment(TimeZone::Local);
}

const std::vector<MobilePeriodicOfferData>& OnceChanceOfferDataModel::MOBILE_OFFERS() {
    // The position in this list decides the turn, not the entry's own number, so moving an entry
    // changes what existing periods sell. OFFER_COUNT has to match the length.
    static const std::vector<MobilePeriodicOfferData> offers{
        {1, NAME, 9, "MB_64_one_chance_pack_v2.jxr", TITLE,
         N_("100\u00A0Gems and 8\u00A0FREE Boosters: 2\u00A0Health Kits, 2\u00A0Scatter Solvers, 2\u00A0Row Solvers "
            "and 2\u00A0Area Solvers. This "
            "special offer is yours to take or leave!")},
        {2, NAME, 14, "mb_64_one_chance_pack_v6.jxr", TITLE,
         N_("500\u00A0Gems at 30% off. This special offer is yours to take or leave!")},
        {3, NAME, 17, "mb_64_one_chance_pack_v8.jxr", TITLE,
         N_("54\u00A0Gems at 25% off. This special offer is yours to take or leave!")},
        {4, NAME, 15, "mb_64_one_chance_pack_v7.jxr", TITLE,
         N_("250\u00A0Gems and 7\u00A0FREE Boosters: a Health Kit, a Scatter Solver, a Column Solver, a Row Solver, an "
            "Area "
            "Solver, a Shield and a Time Freezer. This special offer is yours to take or leave!"),
         // The phone has no time freezer: its product gives a second health kit.
         N_("250\u00A0Gems and 7\u00A0FREE Boosters: 2\u00A0Health Kits, a Scatter Solver, a Column Solver, a Row "
            "Solver, an Area "
            "Solver and a Shield. This special offer is yours to take or leave!")},
        {5, NAME, 11, "mb_64_one_chance_pack_v5.jxr", TITLE,
         N_("1001\u00A0Gems at 40% off. This special offer is yours to take or leave!")},
    };
    return offers;
}

double OnceChanceOfferDataModel::correctedDayDiff(double a, double b) {
    const CalendarDate da = local(a);
    const CalendarDate db = local(b);
    // Midnights around a clock change lie 23 or 25 hours apart; rounding makes that one whole day.
    const double days = std::round((localMidnight(a) - localMidnight(b)) / MILLISECONDS_PER_DAY);
    const double minutes = (da.minute - db.minute) + (da.second - db.second) / SECONDS_PER_MINUTE;
    // The clock part may be negative: from the 1st at 19:00 to the 5th at 18:00 it is 4 days less
    // 1/24, about 3.96, which still falls in the second period.
    return days + ((da.hour - db.hour) + minutes / MINUTES_PER_HOUR) / HOURS_PER_DAY;
}

int OnceChanceOfferDataModel::dateToPeriodicOfferId(double date, bool calendar) {
    if (!calendar) {
        // 4 February 2016 at 19:00 is 3 days after the start and gives 1, a minute earlier gives
        // 0. Earlier dates than the start are held at 0.
        return std::max(0, static_cast<int>(std::trunc(correctedDayDiff(date, MOBILE_OFFERS_START_DATE()) /
                                                       MOBILE_OFFERS_DURATION_DAYS)));
    }
    const CalendarDate month = offerMonthOf(date);
    // Months since February 2016, which is 0; January 2017 gives 12 + 0 - 1 = 11.
    const int monthIndex = (month.year - START_YEAR) * 12 + (month.month - 1) - 1;
    const int cap = month.month == FEBRUARY ? LAST_FEBRUARY_SLOT : LAST_SLOT;
    // 1 March 2016 at 18:00 still belongs to February: 28.96 days make slot 9, which the cap
    // lowers to 8. 10 March at 20:00 makes slot 3 of month 1, hence id 13.
    const int slot = std::min(cap, static_cast<int>(std::trunc(correctedDayDiff(date, month.moment(TimeZone::Local)) /
                                                               MOBILE_OFFERS_DURATION_DAYS)));
    return std::max(0, monthIndex * MOBILE_OFFERS_PER_MONTH + slot);
}

double OnceChanceOfferDataModel::periodicOfferIdtoDate(int id, bool calendar) {
    if (!calendar) {
        return MOBILE_OFFERS_START_DATE() + id * MOBILE_OFFERS_DURATION_MILLISECONDS;
    }
    CalendarDate start{
        .year = START_YEAR, .month = START_MONTH + id / MOBILE_OFFERS_PER_MONTH, .day = 1, .hour = START_HOUR};
    // Id 110 asks for month 2 + 11 = 13 of 2016, which is read back as January 2017 before the
    // days are added.
    start = local(start.moment(TimeZone::Local));
    // The greatest day is 1 + 3 * 9 = 28, which every month has.
    start.day += MOBILE_OFFERS_DURATION_DAYS * (id % MOBILE_OFFERS_PER_MONTH);
    return start.moment(TimeZone::Local);
}

void OnceChanceOfferDataModel::initMobileOffer() {
    const bool calendar = System::isIOS();
    const int id = dateToPeriodicOfferId(now(), calendar);
    // The field starts at -1 and the computed id is at least 0, so a fresh model is filled on the
    // first call.
    if (id == _poId) {
        return;
    }
    const MobilePeriodicOfferData offer = offerOfPeriod(id);
    // The running period number is kept, not the offer's own 1 to 5, because the comparison above
    // needs it.
    _poId = id;
    _poName = offer.poName;
    _packId = offer.packId;
    _image = offer.image;
    _startDate = periodicOfferIdtoDate(id, calendar);
    _title = _(offer.title);
    _description = _(offer.description);
}

std::vector<MobilePeriodicOfferData> OnceChanceOfferDataModel::generateNotifs() const {
    const bool calendar = System::isIOS();
    const int current = dateToPeriodicOfferId(now(), calendar);
    std::vector<MobilePeriodicOfferData> list;
    for (int k = 1; k <= MOBILE_OFFERS_PER_MONTH; ++k) {
        MobilePeriodicOfferData offer = offerOfPeriod(current + k);
        // Replaces the table's number, which repeats every five periods, with one that is unique
        // in the list.
        offer.poId = current + k;
        offer.startDate = periodicOfferIdtoDate(current + k, calendar);
        list.push_back(std::move(offer));
    }
    return list;
}

void OnceChanceOfferDataModel::init(const Json& object) {
    if (!object.is_object()) {
        return;
    }
    const auto take = [&object](std::string_view key, auto& field) {
        // A null counts as absent, so the field keeps its earlier value.
        if (const auto found = object.find(key); found != object.end() && !found->is_null()) {
            field = found->get<std::remove_reference_t<decltype(field)>>();
        }
    };
    take("id", _poId);
    take("name", _poName);
    take("pack_id", _packId);
    take("start_date", _startDate);
    take("expiration_date", _expirationDate);
    take("image", _image);
    if (const auto wording = object.find("wording"); wording != object.end() && wording->is_object()) {
        const Json& texts = *wording;
        if (texts.contains("title") && texts["title"].is_string()) {
            _title = texts["title"].get<std::string>();
        }
        // Inside the wording, "name" holds the description; the "name" at the top level is the
        // offer's name.
        if (texts.contains("name") && texts["name"].is_string()) {
            _description = texts["name"].get<std::string>();
        }
    }
}

}
