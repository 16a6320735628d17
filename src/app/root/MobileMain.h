#pragma once

#include "app/root/Main.h"
#include "platform/storage/StoreBackend.h"

#include <set>

namespace quarrow::inline app {

/// The main object of the mobile edition. It also answers the application going to the background and coming back.
class MobileMain : public Main {
public:
    /// After a longer absence the store is asked again for owned purchases. Milliseconds.
    static constexpr std::int64_t IDLE_SYNCHRO = 1'800'000;

private:
    static constexpr std::int64_t EARLIEST_DEACTIVATION_MS = 10'000;

    void construct() override;
    Ref<ErrorsManager> errorsManager() const override;
    Ref<Sprite> createGame() const override;
    void onAddedToStage() override;
    void init() override;

    void onActivate();
    void onDeactivate();
    /// The game's clocks stop in the background and go on at the return, on either layout: the GPU scene, the
    /// classic tweens and the one-shot timers, as a store's wait.
    void stopClocks();
    void restartClocks();
    /// Tells the player of a save that failed, once for each cause: a store that failed is written again at the next
    /// save that succeeds, so more of them, moments apart, would tell nothing new.
    void tellOfAFailedSave();

    std::int64_t _lastDeactivationMs = EARLIEST_DEACTIVATION_MS;
    std::set<StorageCause> _failuresTold;
};

}
