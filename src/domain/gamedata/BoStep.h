/*
 * Models the levels of a map as a common base with a star and a treasure variant. The base holds
 * the texts and playable grids, and each variant adds what its reward needs. `BoSteps` creates the
 * variant that the record's type calls for and hands it out as a `BoStep`, so callers use `type()`
 * to tell which one they have.
 */
#pragma once

#include "domain/gamedata/BaseItemInfo.h"
#include "domain/gamedata/BoGrid.h"
#include "domain/gamedata/StarTimeData.h"

namespace quarrow::inline domain {

/// One level of a map: one or more grids played in a row.
class BoStep : public Object {
public:
    // Names used in code; the game data uses numbers instead, 1 for star and 2 for treasure.
    static constexpr std::string_view TYPE_STAR = "star";
    static constexpr std::string_view TYPE_TREASURE = "treasure";

    [[nodiscard]] virtual std::string_view type() const = 0;
    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] int mapId() const { return _mapId; }
    [[nodiscard]] const std::string& tag() const { return _tag; }
    [[nodiscard]] const std::string& label() const { return _label; }
    [[nodiscard]] const std::string& description() const { return _description; }
    /// The textures behind and above the board.
    [[nodiscard]] const std::string& background() const { return _background; }
    // Derived from `background()` at each call, so the frame has no field of its own in the
    // record.
    [[nodiscard]] std::string frame() const;
    // In the order of the record, without the entries whose grid wasn't found; may be empty.
    [[nodiscard]] const std::vector<Ref<BoGrid>>& grids() const { return _grids; }

protected:
    // Protected because a step exists only as one of its variants, which call this before reading
    // their own parameters.
    explicit BoStep(const Json& record);

private:
    int _id;
    int _mapId;
    std::string _tag;
    std::string _label;
    std::string _description;
    std::string _background;
    std::vector<Ref<BoGrid>> _grids;
};

/// A step that gives stars for speed.
class BoRandomStep : public BoStep {
public:
    explicit BoRandomStep(const Json& record);

    [[nodiscard]] std::string_view type() const override { return TYPE_STAR; }
    [[nodiscard]] const StarTimeData& starTimeData() const { return _starTimeData; }
    [[nodiscard]] int star1Time() const { return _starTimeData.star1Time; }
    [[nodiscard]] int star2Time() const { return _starTimeData.star2Time; }
    [[nodiscard]] int star3Time() const { return _starTimeData.star3Time; }
    [[nodiscard]] int getStarTime(int star) const { return _starTimeData.getStarTime(star); }
    [[nodiscard]] int getStarsWon(std::uint32_t score) const { return _starTimeData.getStarsWon(score); }

private:
    // Filled from `star1_time` to `star3_time` of the record's parameters, in that order.
    StarTimeData _starTimeData;
};

/// A step that reveals a treasure.
class BoTreasureStep : public BoStep {
public:
    explicit BoTreasureStep(const Json& record);

    [[nodiscard]] std::string_view type() const override { return TYPE_TREASURE; }
    // Set on every constructed step, as the constructor throws without an item.
    [[nodiscard]] const Ref<BaseItemInfo>& itemInfo() const { return _itemInfo; }

private:
    Ref<BaseItemInfo> _itemInfo;
};

/// Reads the items, the grids and the distribution models, so it is initialised after them.
class BoSteps : public IStaticDataModule {
public:
    [[nodiscard]] std::string_view field() const override { return "steps"; }
    void initialize(const Json& value) override;

    [[nodiscard]] const std::vector<Ref<BoStep>>& steps() const { return _steps.all(); }
    // Finds only steps that had a type in the game data; the others are never added.
    [[nodiscard]] Ref<BoStep> getStepById(int id) const { return _steps.find(id); }

private:
    RecordTable<BoStep> _steps;
};

}
