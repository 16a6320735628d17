#pragma once

#include "domain/analytics/records/LogsSession.h"

namespace quarrow::inline domain {

class VirtualGoodBuyLogsSession final : public BaseGridSkillsLogsSession {
public:
    VirtualGoodBuyLogsSession();

    std::string_view key() const override { return "virtual_good_buy"; }

    /// Both hold the code of the screen in front.
    unsigned during_grid = 0;
    unsigned purchase_context = 0;
    bool is_max_reached = false;
    unsigned is_bonus_box = 0;
    /// The virtual-good type and the item.
    unsigned type = 0;
    unsigned id = 0;
    /// The gem balance, and its change.
    unsigned pp = 0;
    int delta_pp = 0;
    unsigned pp_spent = 0;
    std::optional<std::string> offer_id;
    unsigned action = 0;
    unsigned source_type = 0;
    unsigned source_value = 0;
    unsigned pp_action = 0;
    unsigned pp_source_type = 0;
    unsigned pp_source_value = 0;
    /// All the boosters owned.
    unsigned booster = 0;
    unsigned gp = 0;
    unsigned delta_gp = 0;
    /// Gems for 100 US dollars.
    double rate = UNSET;
    std::string action_origin;

private:
    void writeFields(Json& params) const override;
};

class MobilePurchaseLogsSession final : public BaseGridSkillsLogsSession {
public:
    std::string_view key() const override;

    std::optional<std::string> product_id;
    /// The price as the store writes it, and as a number.
    std::optional<std::string> currency_amount;
    double amount = UNSET;
    std::optional<std::string> currency_code;
    unsigned during_grid = 0;
    unsigned is_max_reached = 0;
    bool is_bonus_box = false;

private:
    void writeFields(Json& params) const override;
};

class BankLogsSession : public BaseGridLogsSession {
public:
    enum Promo : unsigned { NO_PROMO, CATALOGUE_PROMO, BOTH_PROMOS, SILENT_PROMO };

    void setPromoApplied(int cataloguePromos, int silentPromos);

    unsigned triggered_from = 0;
    unsigned payer_profile = 0;
    unsigned lineup_type = 0;
    unsigned promo_applied = NO_PROMO;
    unsigned is_bonus_box = 0;
    unsigned main_level = 0;
    unsigned leg_level = 0;
    unsigned video_eligible = 0;

protected:
    void writeFields(Json& params) const override;
};

class BankOpenLogsSession final : public BankLogsSession {
public:
    std::string_view key() const override { return "bank_open"; }
};

/// What happened while the bank was open. The home offer is the gift of the gems tutorial.
class BankCloseLogsSession final : public BankLogsSession {
public:
    std::string_view key() const override { return "bank_close"; }

    int pp_from_purchase = 0;
    unsigned pp_from_home_offer = 0;
    unsigned nb_transac_purchase = 0;
    unsigned nb_transac_home_offer = 0;
    unsigned nb_videos_launched = 0;
    /// Over the player's whole life.
    unsigned pp_bought = 0;

private:
    void writeFields(Json& params) const override;
};

class BoosterEcoLogSession final : public LogsSession {
public:
    std::string_view key() const override { return "booster_economy"; }

    unsigned booster_id = 0;
    /// All the boosters owned, rewarded ones included.
    unsigned booster = 0;
    unsigned delta_booster = 0;
    unsigned action = 0;
    unsigned source_type = 0;
    unsigned source_value = 0;

private:
    void writeFields(Json& params) const override;
};

class PPEcoLogSession final : public LogsSession, public SkillFields {
public:
    std::string_view key() const override { return "pp_economy"; }

    unsigned pp_spent = 0;
    double rate = UNSET;
    int delta_pp = 0;
    unsigned pp = 0;
    unsigned action = 0;
    unsigned source_type = 0;
    unsigned source_value = 0;

private:
    void writeFields(Json& params) const override;
};

}
