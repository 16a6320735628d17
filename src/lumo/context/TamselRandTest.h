#pragma once

#include "platform/core/Json.h"
#include "platform/core/Object.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>

namespace quarrow::inline lumo {

/// Tests whose letter is drawn afresh in every run, from a variant text in which each letter has its share.
class TamselRandTest {
public:
    static constexpr const char* SHARE_SPOT_BOOSTER = "accomplish_stunning_perf";
    static constexpr const char* SHARE_FIND_TREASURE = "share_find_treasure";
    static constexpr const char* SHARE_MAP_COMPLETED = "share_map_completed";
    static constexpr const char* MAP_END_INVITE_INTERSTITIAL = "map_end_invite_interstitial";
    static constexpr const char* GIVE_UP_HP_INVITE = "give_up_hp_invite";
    static constexpr const char* END_GRID_SHARE = "end_grid_share";
    static constexpr const char* LANDING_SPECIAL_OFFER = "landing_special_offer";
    static constexpr const char* BANK_SPECIAL_OFFER = "bank_special_offer";
    static constexpr const char* RANDOM_PIXEL_ART = "random_pixel_art";

    static TamselRandTest& instance();

    /// Takes the variants of the known keys from a record such as {"end_grid_share": {"result": "aab"}}, and draws
    /// those keys again.
    void init(const Json& variants);

    /// The variant text; empty for an unknown key.
    std::string getParams(const std::string& key) const;
    /// Replaces the variant text without drawing.
    void forceRandom(const std::string& key, std::string variant) { _params[key] = std::move(variant); }

    /// The letter; none for a key that was never drawn or forced.
    std::optional<std::string> getVal(const std::string& key) const;
    std::string force(const std::string& key, std::string letter) { return _results[key] = std::move(letter); }
    /// Draws each key again.
    void shuffle(std::initializer_list<std::string> keys);

private:
    friend Maker;
    TamselRandTest();

    void draw(const std::string& key);

    std::map<std::string, std::string> _params;
    std::map<std::string, std::string> _results;
};

}
