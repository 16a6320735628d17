/*
 * Writes the records of purchases, bank visits and rewards as JSON parameters. Each writeFields()
 * calls its base class first and then merges its own fields in, so a record carries the place in
 * the game along with the economy values. Optional texts are set one by one because they need
 * turning into null when absent.
 */
#include "domain/analytics/records/EconomyRecords.h"

#include "domain/analytics/records/LogFields.h"
#include "lumo/utils/System.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

// Keeps the parameter present even without a value, as null.
Json textOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

}

// The platform is filled in at construction, so callers need not set it.
VirtualGoodBuyLogsSession::VirtualGoodBuyLogsSession() : action_origin(System::platform()) {}

void VirtualGoodBuyLogsSession::writeFields(Json& params) const {
    BaseGridSkillsLogsSession::writeFields(params);
    // The list of name and value pairs becomes a JSON object, and update() overwrites a parameter
    // of the same name that a base class wrote.
    params.update({LOG_FIELD(during_grid),
                   LOG_FIELD(purchase_context),
                   LOG_FIELD(is_max_reached),
                   LOG_FIELD(is_bonus_box),
                   LOG_FIELD(type),
                   LOG_FIELD(id),
                   LOG_FIELD(pp),
                   LOG_FIELD(delta_pp),
                   LOG_FIELD(pp_spent),
                   LOG_FIELD(action),
                   LOG_FIELD(source_type),
                   LOG_FIELD(source_value),
                   LOG_FIELD(pp_action),
                   LOG_FIELD(pp_source_type),
                   LOG_FIELD(pp_source_value),
                   LOG_FIELD(booster),
                   LOG_FIELD(gp),
                   LOG_FIELD(delta_gp),
                   LOG_FIELD(rate),
                   LOG_FIELD(action_origin)});
    params["offer_id"] = textOrNull(offer_id);
}

std::string_view MobilePurchaseLogsSession::key() const {
    // The record's name depends on the store: everything that is not iOS is logged as a Google
    // Play purchase.
    return System::isIOS() ? "itunes_purchase" : "google_play_purchase";
}

void MobilePurchaseLogsSession::writeFields(Json& params) const {
    BaseGridSkillsLogsSession::writeFields(params);
    params["product_id"] = textOrNull(product_id);
    params["currency_amount"] = textOrNull(currency_amount);
    params["currency_code"] = textOrNull(currency_code);
    params.update({LOG_FIELD(amount), LOG_FIELD(during_grid), LOG_FIELD(is_max_reached), LOG_FIELD(is_bonus_box)});
}

// Only whether each count is above zero matters. Counts of 2 and 0 give CATALOGUE_PROMO (1), 1 and
// 1 give BOTH_PROMOS (2), 0 and 4 give SILENT_PROMO (3), and 0 and 0 give NO_PROMO (0).
void BankLogsSession::setPromoApplied(int cataloguePromos, int silentPromos) {
    if (cataloguePromos > 0) {
        promo_applied = silentPromos > 0 ? BOTH_PROMOS : CATALOGUE_PROMO;
    } else {
        promo_applied = silentPromos > 0 ? SILENT_PROMO : NO_PROMO;
    }
}

void BankLogsSession::writeFields(Json& params) const {
    BaseGridLogsSession::writeFields(params);
    // The two levels are written here because this record derives from the grid record without
    // skills, which does not write them.
    params.update({LOG_FIELD(triggered_from), LOG_FIELD(payer_profile), LOG_FIELD(lineup_type),
                   LOG_FIELD(promo_applied), LOG_FIELD(is_bonus_box), LOG_FIELD(main_level), LOG_FIELD(leg_level),
                   LOG_FIELD(video_eligible)});
}

void BankCloseLogsSession::writeFields(Json& params) const {
    BankLogsSession::writeFields(params);
    params.update({LOG_FIELD(pp_from_purchase), LOG_FIELD(pp_from_home_offer), LOG_FIELD(nb_transac_purchase),
                   LOG_FIELD(nb_transac_home_offer), LOG_FIELD(nb_videos_launched), LOG_FIELD(pp_bought)});
}

void BoosterEcoLogSession::writeFields(Json& params) const {
    LogsSession::writeFields(params);
    params.update({LOG_FIELD(booster_id), LOG_FIELD(booster), LOG_FIELD(delta_booster), LOG_FIELD(action),
                   LOG_FIELD(source_type), LOG_FIELD(source_value)});
}

void PPEcoLogSession::writeFields(Json& params) const {
    LogsSession::writeFields(params);
    // The skills come from a second base class, outside the chain of writeFields() calls, so they
    // must be added explicitly.
    writeSkills(params);
    params.update({LOG_FIELD(pp_spent), LOG_FIELD(rate), LOG_FIELD(delta_pp), LOG_FIELD(pp), LOG_FIELD(action),
                   LOG_FIELD(source_type), LOG_FIELD(source_value)});
}

}
