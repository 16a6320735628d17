#pragma once

#include "domain/gamedata/IStaticDataModule.h"
#include "domain/gamedata/RecordTable.h"
#include "platform/core/Object.h"
#include "platform/events/Event.h"

namespace quarrow::inline platform {
class DisplayObject;
class Image;
}

namespace quarrow::inline lumo {
class ExtendedLoader;
class LoaderDisplayObject;
}

namespace quarrow::inline domain {

namespace ItemInfoTypes {
inline constexpr std::string_view TREASURE_ITEM = "TREASURE_ITEM";
inline constexpr std::string_view DPDOOB_ITEM = "DPDOOB_ITEM";
inline constexpr std::string_view DPTRAP_ITEM = "DPTRAP_ITEM";
inline constexpr std::string_view TIMEDOOB_ITEM = "TIMEDOOB_ITEM";
inline constexpr std::string_view INVENTORY_ITEM = "INVENTORY_ITEM";
inline constexpr std::string_view HEALTH_ITEM = "HEALTH_ITEM";
inline constexpr std::string_view CONTINUE_ITEM = "CONTINUE_ITEM";
}

/// Something that the player can own, win or buy. Treasures are plain items.
class BaseItemInfo : public Object {
public:
    static constexpr double DEFAULT_PICTURE_SIZE = 100;

    BaseItemInfo(std::string_view type, const Json& record);

    [[nodiscard]] const std::string& type() const { return _type; }
    [[nodiscard]] int id() const { return _id; }
    /// Also names the picture file.
    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] const std::string& label() const { return _label; }
    [[nodiscard]] const std::string& labelPlural() const { return _labelPlural; }
    [[nodiscard]] const std::string& description() const { return _description; }
    [[nodiscard]] const std::string& path() const { return _path; }
    /// How many one purchase gives.
    [[nodiscard]] int amount() const { return _amount; }
    /// Empty for an item that is not sold.
    [[nodiscard]] const std::string& productId() const { return _productId; }

    /// A holder that shows `throbber` until the item's picture, or the one named `specificName`, has loaded.
    Ref<LoaderDisplayObject> getPictureLoader(double width = DEFAULT_PICTURE_SIZE, double height = DEFAULT_PICTURE_SIZE,
                                              const Ref<DisplayObject>& throbber = {},
                                              std::string_view specificName = {}, std::string_view suffix = {});
    /// The picture that the item keeps for its later holders once one has shown it; empty before.
    [[nodiscard]] Ref<Image> keptPicture() const;

protected:
    /// An item that is sold as a virtual good.
    BaseItemInfo(std::string_view type, const Json& record, int virtualGoodType, int amount);

private:
    std::string _type;
    int _id;
    std::string _name;
    std::string _label;
    std::string _labelPlural;
    std::string _description;
    std::string _path;
    int _amount;
    std::string _productId;
    Ref<ExtendedLoader> _pictureLoader;
};

/// A single-use helper on the grid.
class BoBooster : public BaseItemInfo {
public:
    static constexpr int CATEGORY_SOLVER = 1;
    static constexpr int CATEGORY_SONAR = 2;
    static constexpr int CATEGORY_FREEZE = 3;
    static constexpr int CATEGORY_REFILL = 4;
    static constexpr int CATEGORY_TUTOR = 5;
    static constexpr int CATEGORY_SHIELD = 6;
    static constexpr int CATEGORY_SELECTOR = 7;
    /// The values of a selector: a row, a column or an area.
    static constexpr int ACTION_SELECTOR_HORIZONTAL = 1;
    static constexpr int ACTION_SELECTOR_VERTICAL = 2;
    static constexpr int ACTION_SELECTOR_BLOC = 3;
    static constexpr int MAX_AMOUNT = 99;

    explicit BoBooster(const Json& record);

    [[nodiscard]] int category() const { return _category; }
    /// Cells solved, seconds frozen, moves shielded or the kind of selector, depending on the category.
    [[nodiscard]] int value() const { return _value; }
    [[nodiscard]] const std::string& illustration() const { return _illustration; }

private:
    int _category;
    int _value;
    std::string _illustration;
};

/// A refill of lives.
class BoHealthKit : public BaseItemInfo {
public:
    explicit BoHealthKit(const Json& record);

    [[nodiscard]] int hpGain() const { return _hpGain; }

private:
    int _hpGain;
};

/// The right to go on with a lost grid.
class BoContinue : public BaseItemInfo {
public:
    static constexpr int CATEGORY_OUT_OF_DP = 1;
    static constexpr int CATEGORY_OUT_OF_TIME = 2;
    static constexpr int TIME_BOOST_SECS = 30;

    explicit BoContinue(const Json& record);

    [[nodiscard]] int category() const { return _category; }
    /// The number of continues already used on the grid for which this one is meant.
    [[nodiscard]] int nbContinues() const { return _nbContinues; }

private:
    int _category;
    int _nbContinues;
};

class BoItemInfos : public IStaticDataModule {
public:
    [[nodiscard]] std::string_view field() const override { return "items"; }
    void initialize(const Json& value) override;

    /// In reading order.
    [[nodiscard]] std::vector<Ref<BaseItemInfo>> getItemsByType(std::string_view type) const;
    /// Of items that share an id, whatever their types, the last one read.
    [[nodiscard]] Ref<BaseItemInfo> getItemById(int id) const { return _items.find(id); }
    [[nodiscard]] Ref<BaseItemInfo> getItem(std::string_view type, int id) const;
    /// The first health kit that gives that many lives, or none.
    [[nodiscard]] Ref<BoHealthKit> healthKitOf(int hpGain) const;

private:
    RecordTable<BaseItemInfo> _items;
    std::map<std::pair<std::string, int>, Ref<BaseItemInfo>> _firstByTypeAndId;
};

}

/// The play of a grid: a continue bought with gems or earned with a video.
namespace quarrow::GameEvent {

inline constexpr EventType<Ref<BoContinue>> CONTINUE_EVENT{"continue"};
inline constexpr EventType<Ref<BoContinue>> VIDEO_CONTINUE_EVENT{"video_continue"};

}
