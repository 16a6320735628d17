/*
 * Turns the item lists of the game data into typed objects and fetches their pictures on demand.
 * BoItemInfos::initialize walks the lists type by type, readItem picks the class for each record,
 * and the result goes into a table by id and a map by type and id, on which the lookups depend. An
 * item keeps one picture loader and shares it among the holders that it hands out, so a picture
 * that has already arrived is shown without a throbber.
 */
#include "domain/gamedata/BaseItemInfo.h"

#include "domain/economy/ProductId.h"
#include "domain/economy/VirtualGoodTypes.h"
#include "domain/gamedata/RecordFields.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/display/LoaderDisplayObject.h"
#include "lumo/loader/ExtendedLoader.h"
#include "lumo/loader/LoaderManager.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

// The id is taken as text and parsed from its start; when the parse yields nothing, the item gets
// id 0 rather than an error.
int idOf(const Json& record) {
    const auto id = parseLeadingInteger(fields::text(record, fields::firstKey(record, {"item_id", "id"})));
    return static_cast<int>(id.value_or(0));
}

// A type without a class of its own, such as TREASURE_ITEM, becomes a plain BaseItemInfo that
// remembers the type it was listed under. Only the three classes above that fallback go through
// the virtual good constructor, so only they have a product id.
Ref<BaseItemInfo> readItem(std::string_view type, const Json& record) {
    if (type == ItemInfoTypes::INVENTORY_ITEM) {
        return make<BoBooster>(record);
    }
    if (type == ItemInfoTypes::HEALTH_ITEM) {
        return make<BoHealthKit>(record);
    }
    if (type == ItemInfoTypes::CONTINUE_ITEM) {
        return make<BoContinue>(record);
    }
    return make<BaseItemInfo>(type, record);
}

}

BaseItemInfo::BaseItemInfo(std::string_view type, const Json& record)
    : _type(type),
      _id(idOf(record)),
      _name(fields::text(record, fields::firstKey(record, {"name", "item_name"}))),
      _label(fields::text(record, "label")),
      _labelPlural(fields::text(record, "label_plural")),
      _description(fields::text(record, "description")),
      _path(fields::text(record, "path")),
      _amount(fields::integer(record, fields::firstKey(record, {"amount", "min"}))) {}

BaseItemInfo::BaseItemInfo(std::string_view type, const Json& record, int virtualGoodType, int amount)
    : BaseItemInfo(type, record) {
    // A good keeps its plural, if its record has one: a booster's names the handful that the bank sells.
    _path.clear();
    // Replaces the amount that the delegated constructor read from the record: a health kit or a
    // continue has 1 here, whatever its record says.
    _amount = amount;
    _productId = createProductId(virtualGoodType, _id);
}

Ref<LoaderDisplayObject> BaseItemInfo::getPictureLoader(double width, double height, const Ref<DisplayObject>& throbber,
                                                        std::string_view specificName, std::string_view suffix) {
    const TamselConfig& config = TamselConfig::instance();
    // Cuts a specific name at ".png", so "star.png" becomes "star"; a name without it is kept
    // whole, because substr accepts npos as a length.
    const std::string_view name = specificName.empty() ? _name : specificName.substr(0, specificName.find(".png"));
    const std::string url = fmt::format("{}jxr{}/{}{}", config.itemsUrl(), suffix, name, config.itemsExtension());
    // A loader that has failed will never tell a new holder anything.
    if (!_pictureLoader || _pictureLoader->url() != url || _pictureLoader->hasError()) {
        _pictureLoader = make<ExtendedLoader>(url);
        LoaderManager::instance().addLoaderWithPreset(_pictureLoader, LoaderPreset::getSkippableAllowError());
    }

    Ref<LoaderDisplayObject> holder = make<LoaderDisplayObject>(width, height);
    // A picture that is already there goes straight into the holder, which then needs neither
    // throbber nor listeners.
    if (const Ref<Image> picture = _pictureLoader->content()) {
        holder->setContent(picture);
        return holder;
    }
    if (throbber) {
        holder->setContent(throbber);
    }
    _pictureLoader->on(LoadingEvent::LOADER_SUCCESS, holder, &LoaderDisplayObject::handleLoadingEvent);
    _pictureLoader->on(LoadingEvent::LOADER_FAIL, holder, &LoaderDisplayObject::handleFail);
    return holder;
}

// Null until getPictureLoader has been called once, as no loader exists before that.
Ref<Image> BaseItemInfo::keptPicture() const {
    return _pictureLoader ? _pictureLoader->madeContent() : nullptr;
}

// The amount comes from "amount" alone, so the "min" that a plain item may use instead does not
// count for a booster.
BoBooster::BoBooster(const Json& record)
    : BaseItemInfo(ItemInfoTypes::INVENTORY_ITEM, record, VirtualGoodTypes::INVENTORY_ITEM,
                   fields::integer(record, "amount")),
      _category(fields::integer(record, "category")),
      _value(fields::integer(record, "value")),
      _illustration(fields::text(record, "illustration")) {}

BoHealthKit::BoHealthKit(const Json& record)
    : BaseItemInfo(ItemInfoTypes::HEALTH_ITEM, record, VirtualGoodTypes::HK, 1),
      _hpGain(fields::integer(record, "hp_gain")) {}

BoContinue::BoContinue(const Json& record)
    : BaseItemInfo(ItemInfoTypes::CONTINUE_ITEM, record, VirtualGoodTypes::CONTINUE, 1),
      _category(fields::integer(record, "category")),
      _nbContinues(fields::integer(record, "nb_continues")) {}

void BoItemInfos::initialize(const Json& value) {
    if (!value.is_structured()) {
        throw GameDataError(fmt::format("gamedata.json, items is a {}, not a set of lists", value.type_name()));
    }
    for (const auto& [type, records] : value.items()) {
        for (const Json& record : fields::records(records, type)) {
            const Ref<BaseItemInfo> item = readItem(type, record);
            _items.add(item->id(), item);
            // try_emplace leaves an existing entry alone, so the first record of a type and id
            // wins here, while the table by id answers with the last. With two health kits of id
            // 3, getItem returns the first and getItemById the second.
            _firstByTypeAndId.try_emplace({type, item->id()}, item);
        }
    }
}

std::vector<Ref<BaseItemInfo>> BoItemInfos::getItemsByType(std::string_view type) const {
    std::vector<Ref<BaseItemInfo>> items;
    std::ranges::copy_if(_items.all(), std::back_inserter(items),
                         [&](const Ref<BaseItemInfo>& item) { return item->type() == type; });
    return items;
}

Ref<BoHealthKit> BoItemInfos::healthKitOf(int hpGain) const {
    for (const Ref<BaseItemInfo>& item : getItemsByType(ItemInfoTypes::HEALTH_ITEM)) {
        // The gain must match exactly: asking for 3 does not find a kit that gives 5.
        if (auto kit = item.as<BoHealthKit>(); kit && kit->hpGain() == hpGain) {
            return kit;
        }
    }
    return nullptr;
}

Ref<BaseItemInfo> BoItemInfos::getItem(std::string_view type, int id) const {
    const auto found = _firstByTypeAndId.find({std::string(type), id});
    return found == _firstByTypeAndId.end() ? nullptr : found->second;
}

}
