#pragma once

#include "lumo/messagebox/IMessageBox.h"

#include <string_view>

namespace quarrow::inline lumo {

/// Called when a popup has hidden.
using MessageBoxCleanup = Callback<const MessageBoxEvent&>;

/// Builds popups by type id, from a request whose class the type decides. Both give nothing when no popup is due.
class IMessageBoxFactory {
public:
    virtual ~IMessageBoxFactory() = default;

    virtual Ref<IMessageBox> createMessageBox(std::string_view type, const Ref<Object>& request,
                                              const MessageBoxCleanup& cleanup = {}) = 0;
    virtual Ref<IMessageBox> createAndDisplayMessageBox(std::string_view type, const Ref<Object>& request,
                                                        const MessageBoxCleanup& cleanup = {}) = 0;
};

}
