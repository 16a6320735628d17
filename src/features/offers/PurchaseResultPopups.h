#pragma once

#include "lumo/messagebox/IMessageBox.h"

namespace quarrow::inline features {

/// Recognises the shop's purchase result popups, which the offers watch for without needing to build them.
namespace PurchaseResultPopups {

bool isSuccess(const IMessageBox& popup);
bool isFailure(const IMessageBox& popup);
/// Success, failure or the notice that a good has joined the inventory.
bool isAnyResult(const IMessageBox& popup);

}

}
