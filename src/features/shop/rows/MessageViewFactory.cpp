/*
 * Maps a booster to its picture in the message centre library. The category picks the name, except
 * for selectors, where the value decides; the name is then built into a class name from which an
 * instance is requested.
 */
#include "features/shop/rows/MessageViewFactory.h"

#include "domain/gamedata/BaseItemInfo.h"
#include "lumo/loader/Classes.h"
#include "platform/core/Runtime.h"

#include <optional>

namespace quarrow::inline features {
namespace {

std::optional<std::string_view> pictureName(const BoBooster& booster) {
    switch (booster.category()) {
    case BoBooster::CATEGORY_SOLVER:
        return "Solver";
    case BoBooster::CATEGORY_FREEZE:
        return "Freeze";
    case BoBooster::CATEGORY_REFILL:
        return "Health";
    case BoBooster::CATEGORY_SHIELD:
        return "Shield";
    // Selectors share one category, so their direction or shape is read from the value; one
    // without a picture yields no name.
    case BoBooster::CATEGORY_SELECTOR:
        switch (booster.value()) {
        case BoBooster::ACTION_SELECTOR_HORIZONTAL:
            return "Line";
        case BoBooster::ACTION_SELECTOR_VERTICAL:
            return "Col";
        case BoBooster::ACTION_SELECTOR_BLOC:
            return "Box";
        default:
            return std::nullopt;
        }
    default:
        return std::nullopt;
    }
}

}

MessageViewFactory& MessageViewFactory::instance() {
    return Runtime::get<MessageViewFactory>();
}

Ref<DisplayObject> MessageViewFactory::boosterToMsgCenterPicto(const BoBooster& booster, bool isGift) {
    const auto name = pictureName(booster);
    // Leaving here keeps a class name from being built without a picture name; callers must expect
    // null.
    if (!name) {
        return nullptr;
    }
    // A freeze booster given as a gift becomes "msgcenter.boosters.FreezeBoosterGift", and
    // otherwise "msgcenter.boosters.FreezeBooster".
    return Classes::getInstance("msgcenter.boosters." + std::string(*name) + "Booster" + (isGift ? "Gift" : ""))
        .as<DisplayObject>();
}

}
