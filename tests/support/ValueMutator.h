#pragma once

#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <random>

namespace quarrow::inline tests {

/// Damages the values of a record as a program or a person editing them would: the wrong type, an absurd number, an
/// empty or missing entry. Seeded, so that a failure can be replayed.
class ValueMutator {
public:
    explicit ValueMutator(std::uint32_t seed) : _random(seed) {}

    Json damage(Json record) {
        const int edits = 1 + below(3);
        for (int edit = 0; edit < edits; ++edit) {
            damageOne(record);
        }
        return record;
    }

private:
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(_random); }

    /// Walks down from the record to a random value below it, and replaces or removes it.
    void damageOne(Json& record) {
        Json* value = &record;
        bool down = false;
        while ((value->is_object() || value->is_array()) && !value->empty() && (!down || below(3) != 0)) {
            down = true;
            auto child = value->begin();
            std::advance(child, below(static_cast<int>(value->size())));
            if (value->is_object() && below(6) == 0) {
                value->erase(child.key());
                return;
            }
            value = &*child;
        }
        if (down) {
            *value = replacement();
        }
    }

    Json replacement() {
        switch (below(9)) {
        case 0:
            return nullptr;
        case 1:
            return -1;
        case 2:
            return 2'147'483'647;
        case 3:
            return 1e300;
        case 4:
            return "";
        case 5:
            return "0x7f\xc3";
        case 6:
            return Json::array({-5, "x", nullptr});
        case 7:
            return Json::object({{"", 3}});
        default:
            return true;
        }
    }

    std::mt19937 _random;
};

}
