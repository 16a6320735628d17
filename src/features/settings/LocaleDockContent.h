/*
 * A page for the settings stack that keeps its combo buttons and a loading flag to itself, with
 * all its own steps private.
 */
#pragma once

#include "features/settings/ComboButton.h"
#include "features/settings/MobileDockContent.h"

namespace quarrow::inline features {

/// The language page.
class LocaleDockContent : public MobileDockContent {
private:
    void construct() override;
    void refresh();
    void select(const Ref<ComboButton>& chosen);
    void submit();
    void restoreStatus();

    std::vector<Ref<ComboButton>> _buttons;
    bool _loading = false;
};

}
