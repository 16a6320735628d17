#pragma once

#include "domain/gamedata/IStaticDataModule.h"
#include "domain/gamedata/RecordTable.h"
#include "platform/core/Object.h"

namespace quarrow::inline domain {

/// How many pick-ups or traps a grid gets, and what they are worth together.
struct Distribution {
    /// The share of the filled cells that carry one.
    double density = 0;
    /// Their total value, as a share of the grid's health or time.
    double ratio = 0;
    /// The spread of the values; time pick-ups only.
    double dynrange = 0;
};

class BoDistribModel : public Object {
public:
    explicit BoDistribModel(const Json& record);

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] const Distribution& bonusDp() const { return _bonusDp; }
    [[nodiscard]] const Distribution& bonusTime() const { return _bonusTime; }
    [[nodiscard]] const Distribution& traps() const { return _traps; }
    /// A factor on the base damage of a mistake.
    [[nodiscard]] double dpHitRatio() const { return _dpHitRatio; }

private:
    int _id;
    Distribution _bonusDp;
    Distribution _bonusTime;
    Distribution _traps;
    double _dpHitRatio;
};

class BoDistribModels : public IStaticDataModule {
public:
    [[nodiscard]] std::string_view field() const override { return "distrib_model"; }
    void initialize(const Json& value) override;

    [[nodiscard]] Ref<BoDistribModel> getDistribById(int id) const { return _models.find(id); }

private:
    RecordTable<BoDistribModel> _models;
};

}
