/*
 * Tells the shop's result popups apart by the class name they report, so callers need no header of
 * the popup classes.
 */
#include "features/offers/PurchaseResultPopups.h"

namespace quarrow::inline features::PurchaseResultPopups {
namespace {

// The name must match whole or right after a colon: "ui::Foo" matches "Foo", "MyFoo" does not.
bool isOf(const IMessageBox& popup, std::string_view className) {
    const std::string name = popup.className();
    return name.ends_with(className) &&
           (name.size() == className.size() || name[name.size() - className.size() - 1] == ':');
}

}

bool isSuccess(const IMessageBox& popup) {
    return isOf(popup, "ClassicPurchaseSuccessMessageBox");
}

bool isFailure(const IMessageBox& popup) {
    return isOf(popup, "ClassicPurchaseFailMessageBox");
}

bool isAnyResult(const IMessageBox& popup) {
    return isSuccess(popup) || isFailure(popup) || isOf(popup, "ClassicPurchaseCompleteMessageBox");
}

}
