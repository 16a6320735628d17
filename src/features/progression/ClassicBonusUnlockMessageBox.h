#pragma once

#include "platform/inject/Injected.h"
#include "ui/popups/ClassicInfoMessageBox.h"
#include "ui/popups/formaters/PictoLoaderFormater.h"

namespace quarrow::inline domain {
class BonusBoxModel;
class ProgressController;
}

namespace quarrow::inline features {

/// The words for a bonus box that has opened. The box may be empty.
class BonusUnlockedContentFormater final : public PictoLoaderFormater {
public:
    explicit BonusUnlockedContentFormater(const Ref<BonusBoxModel>& box);

    const Ref<BonusBoxModel>& unlockedBox() const { return _unlockedBox; }
    /// The player has not been introduced to bonus content yet.
    bool isFirstOne() const { return _isFirstOne; }
    bool isHardcore() const;

    std::string title() const override;
    std::string description() const override;
    bool useCloseButton() const override { return _unlockedBox && !_isFirstOne; }

private:
    Ref<BonusBoxModel> _unlockedBox;
    bool _isFirstOne;
};

/// Announces a bonus box. Making it with a progress controller opens the box's first page.
class ClassicBonusUnlockMessageBox final : public ClassicInfoMessageBox {
public:
    static constexpr EventType<> EVENT_GOTO_BOX{"evBox"};
    static constexpr EventType<> EVENT_PLAY_TUTO{"evTuto"};

    ClassicBonusUnlockMessageBox(const Ref<BonusBoxModel>& box, const Ref<ProgressController>& progressController);

    /// One shows or waits for its turn: a run's first landing may have found the box that the map is about to announce.
    static bool isPending();

    const Ref<BonusBoxModel>& unlockedBox() const { return _unlockedBox; }
    void wire(Wiring& wiring) override;

private:
    void onHiding() override;

    Injected<EventDispatcher> _dispatcher;
    Ref<BonusBoxModel> _unlockedBox;
};

}
