#pragma once

#include "platform/inject/Injected.h"
#include "ui/popups/ClassicInfoMessageBox.h"
#include "ui/popups/formaters/PictoLoaderFormater.h"

namespace quarrow::inline domain {
class BoSaga;
class BoSeason;
class BonusContentFactory;
class BonusPageModel;
class ProgressController;
}

namespace quarrow::inline features {

class GameController;

/// The words for a bonus page that the player's stars have opened.
class BonusPageUnlockFormater final : public PictoLoaderFormater {
public:
    explicit BonusPageUnlockFormater(const BonusPageModel& page);
};

/// Announces a bonus page. Callers ask canBeDisplayed, and then createAndSequence.
class ClassicBonusPageUnlockMessageBox final : public ClassicInfoMessageBox {
public:
    static constexpr EventType<> EVENT_GOTO_PAGE{"evPage"};

    explicit ClassicBonusPageUnlockMessageBox(const Ref<BonusPageModel>& page);

    /// The last page that the player's stars are enough for; may be empty.
    static Ref<BonusPageModel> getBonusPage(const ProgressController& progress, const BonusContentFactory& factory,
                                            const Ref<BoSaga>& saga, const Ref<BoSeason>& season);
    static bool canBeDisplayed(const ProgressController& progress, const BonusContentFactory& factory,
                               const Ref<BoSaga>& saga, const Ref<BoSeason>& season);
    /// Opens that page and those before it, and queues a popup that leads there.
    static void createAndSequence(const Ref<GameController>& gameController, ProgressController& progress,
                                  const BonusContentFactory& factory, const Ref<BoSaga>& saga,
                                  const Ref<BoSeason>& season);

    void wire(Wiring& wiring) override;

private:
    void onHiding() override;

    Injected<EventDispatcher> _dispatcher;
    Ref<BonusPageModel> _page;
};

}
