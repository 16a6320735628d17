#pragma once

#include "lumo/display/FixedSizeContainer.h"
#include "platform/text/TextField.h"

namespace quarrow::inline ui {

/// The line at the top of the purchase popups: the gem balance, followed by a gem.
class BankCreditsCounter : public FixedSizeContainer {
public:
    BankCreditsCounter(const Ref<TextField>& tf, const Ref<DisplayObject>& icon, bool applyGenericTextFormat = true);

    /// The balance, and the gems kept beyond its cap, which come in as gems are spent.
    void setValue(int value, int kept = 0);

private:
    Ref<TextField> _tf;
    Ref<DisplayObject> _icon;
};

}
