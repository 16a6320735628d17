#pragma once

namespace quarrow::inline domain {

/// Where the player stood when a purchase was asked for. The fields are named as the analytics name them; one that the
/// requester leaves alone is 0.
struct PurchaseContext {
    // The map, or bonus page, and its step.
    int season_index = 0;
    int saga_id = 0;
    int saga_index = 0;
    int map_id = 0;
    int map_index = 0;
    int step_id = 0;
    int step_index = 0;
    int is_max_reached = 0;

    // The grid in play.
    int grid_id = 0;
    int grid_index = 0;
    int generation_type = 0;
    int grid_type = 0;
    int num_tries = 0;

    /// The screen in front: one of BuyMediatorItem's context codes.
    int during_grid = 0;
    /// How a special offer was reached: 0 shown by the map, 1 from its side icon, 2 as a row of the bank.
    int purchase_context = 0;

    // Added by the buy mediator.
    int tuning_code = 0;
    int is_bonus_box = 0;

    bool operator==(const PurchaseContext&) const = default;
};

}
