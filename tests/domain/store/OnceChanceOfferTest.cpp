/*
 * Checks an offer that changes with numbered periods, each starting at seven in the evening local
 * time. Dates are turned into period ids and back, under two numberings chosen by a flag. The
 * model tests then set the wall clock inside a period and let initMobileOffer pick the id, pack
 * and texts from it. The coming periods are listed by generateNotifs, and init overlays values
 * from JSON.
 */
#include "domain/store/OnceChanceOfferDataModel.h"
#include "lumo/context/SettingsContext.h"
#include "platform/locale/Calendar.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::ElementsAre;

double at(int year, int month, int day, int hour, int minute = 0) {
    return CalendarDate{.year = year, .month = month, .day = day, .hour = hour, .minute = minute}.moment(
        TimeZone::Local);
}

struct PeriodCase {
    double date;
    bool calendar;
    int id;
};

class OnceChanceOfferTest : public RuntimeTest {
protected:
    // Shifts the wall clock by its distance from the wanted moment, so repeated calls land exactly
    // where asked, forwards or backwards.
    void setNow(double moment) {
        time().clock().shiftWall(static_cast<std::int64_t>(moment) - time().clock().wallMs());
    }
};

TEST_F(OnceChanceOfferTest, PeriodsStartAtSevenInTheEvening) {
    // Dates before the first period give 0 rather than a negative id. With the calendar flag, the
    // ids 10 to 19 start from 1 to 28 March, about three days each, and 19 then lasts four days,
    // until 1 April at 19:00. On 1 March the id jumps from 8 to 10.
    const std::vector<PeriodCase> cases{
        {at(2016, 2, 4, 18, 59), false, 0}, {at(2016, 2, 4, 19), false, 1},     {at(2015, 6, 1, 12), false, 0},
        {at(2016, 3, 1, 18), true, 8},      {at(2016, 3, 1, 19), true, 10},     {at(2016, 3, 28, 18, 59), true, 18},
        {at(2016, 3, 28, 19), true, 19},    {at(2016, 4, 1, 18, 59), true, 19}, {at(2016, 4, 1, 19), true, 20},
        {at(2017, 1, 1, 18), true, 109},    {at(2015, 6, 1, 12), true, 0},
    };
    for (const auto& [date, calendar, id] : cases) {
        EXPECT_EQ(OnceChanceOfferDataModel::dateToPeriodicOfferId(date, calendar), id)
            << "calendar " << calendar << " id " << id;
    }
}

TEST_F(OnceChanceOfferTest, APeriodStartsWhereItsIdSaysAndGoesBackToItsId) {
    EXPECT_EQ(OnceChanceOfferDataModel::periodicOfferIdtoDate(1, false), at(2016, 2, 4, 19));
    EXPECT_EQ(OnceChanceOfferDataModel::periodicOfferIdtoDate(19, true), at(2016, 3, 28, 19));
    EXPECT_EQ(OnceChanceOfferDataModel::periodicOfferIdtoDate(113, true), at(2017, 1, 10, 19));
    // The start moment itself must belong to its period, or the way back would give the id before.
    // The list has no 9, which the jump on 1 March passes over.
    for (const int id : {0, 7, 10, 18, 19, 113}) {
        EXPECT_EQ(OnceChanceOfferDataModel::dateToPeriodicOfferId(
                      OnceChanceOfferDataModel::periodicOfferIdtoDate(id, true), true),
                  id);
    }
}

TEST_F(OnceChanceOfferTest, TheOffersTakeTurnsAndKeepTheirFirstTextsWithinAPeriod) {
    setNow(OnceChanceOfferDataModel::periodicOfferIdtoDate(7, false) + 1000);
    const auto model = make<OnceChanceOfferDataModel>();
    model->initMobileOffer();
    EXPECT_EQ(model->poId(), 7);
    EXPECT_EQ(model->packId(), 17);
    EXPECT_EQ(model->startDate(), OnceChanceOfferDataModel::periodicOfferIdtoDate(7, false));
    const std::string title = model->title();

    // Changed wording survives another initMobileOffer within period 7. Once period 8 begins, the
    // same call replaces it with the first title again.
    model->init(Json{{"wording", {{"title", "changed"}}}});
    advance(60'000);
    model->initMobileOffer();
    EXPECT_EQ(model->title(), "changed");
    EXPECT_EQ(model->poId(), 7);

    setNow(OnceChanceOfferDataModel::periodicOfferIdtoDate(8, false));
    model->initMobileOffer();
    EXPECT_EQ(model->poId(), 8);
    EXPECT_EQ(model->packId(), 15);
    EXPECT_EQ(model->title(), title);
}

// The phone has no time freezer: its product of the offer gives a second health kit, and the offer says so.
TEST_F(OnceChanceOfferTest, TheOfferNamesWhatTheProductOfTheLayoutGives) {
    for (const bool phone : {false, true}) {
        settingsContext().isSmartLayout = phone;
        setNow(OnceChanceOfferDataModel::periodicOfferIdtoDate(8, false) + 1000);
        const auto model = make<OnceChanceOfferDataModel>();
        model->initMobileOffer();
        ASSERT_EQ(model->packId(), 15);
        EXPECT_EQ(model->description().find("Time Freezer") != std::string::npos, !phone) << model->description();
        // The number and the name are joined by a no-break space; a search with a plain space
        // would not match.
        EXPECT_EQ(model->description().find("2\u00A0Health Kits") != std::string::npos, phone) << model->description();
        // Packs repeat every five periods. From period 8 the list starts at 9, so index 4 is
        // period 13, the next one with pack 15.
        EXPECT_EQ(model->generateNotifs().at(4).description, model->description()) << "the notification says the same";
    }
}

TEST_F(OnceChanceOfferTest, ListsTheTenPeriodsAfterTheCurrentOne) {
    setNow(OnceChanceOfferDataModel::periodicOfferIdtoDate(3, false) + 1000);
    std::vector<int> ids;
    std::vector<int> packs;
    // No initMobileOffer is needed first: the list is reckoned from the clock, and period 3,
    // already running, is not in it.
    for (const auto& offer : make<OnceChanceOfferDataModel>()->generateNotifs()) {
        ids.push_back(offer.poId);
        packs.push_back(offer.packId);
        EXPECT_EQ(offer.startDate, OnceChanceOfferDataModel::periodicOfferIdtoDate(offer.poId, false));
    }
    EXPECT_THAT(ids, ElementsAre(4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
    EXPECT_THAT(packs, ElementsAre(11, 9, 14, 17, 15, 11, 9, 14, 17, 15));
}

TEST_F(OnceChanceOfferTest, TheServerFormTakesOnlyTheKeysThatItHas) {
    const auto model = make<OnceChanceOfferDataModel>();
    model->init(Json{{"id", 12}, {"pack_id", 9}, {"wording", nullptr}});
    // A null document, like the null wording above, leaves the values set earlier as they were.
    model->init(Json());
    EXPECT_EQ(model->poId(), 12);
    EXPECT_EQ(model->packId(), 9);
    EXPECT_EQ(model->image(), "");
}

}
}
