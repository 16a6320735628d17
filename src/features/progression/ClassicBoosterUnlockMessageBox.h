#pragma once

#include "ui/popups/ClassicInfoMessageBox.h"

namespace quarrow::inline domain {
class BoBooster;
}

namespace quarrow::inline features {

/// The name, description and illustration of a booster that has just been unlocked.
class UnlockBoosterFormater final : public BaseContentFormater {
public:
    explicit UnlockBoosterFormater(const Ref<BoBooster>& booster, int order = 0);

    const Ref<BoBooster>& booster() const { return _booster; }
    /// Its rank among the boosters that were unlocked together.
    int order() const { return _order; }
    Ref<DisplayObject> picture() override;

private:
    void showAtPlaceholderSize();

    Ref<BoBooster> _booster;
    int _order;
    Ref<DisplayObject> _illustration;
};

/// Announces a booster, ahead of every other progression popup. Its caller hands the booster over.
class ClassicBoosterUnlockMessageBox final : public ClassicInfoMessageBox {
public:
    explicit ClassicBoosterUnlockMessageBox(const Ref<UnlockBoosterFormater>& formater);
};

}
