#pragma once

namespace quarrow::inline domain {

/// Mostly spares a player whom a single mistake would finish, and the more surely the more often it has not.
class SuddenDeathGuard {
public:
    /// The health left after such a blow: 10 to 20 % of the maximum, or 0.
    [[nodiscard]] int avoidDeath(int maxDps);

private:
    [[nodiscard]] bool drawsLucky() const;

    int _suddenDeathCount = 0;
};

}
